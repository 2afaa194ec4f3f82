#pragma once

class QAccessibleEvent;
class QLineEdit;

namespace morvanta {

// What assistive technology is shown of the window's surface: its controls, without the thirty
// stars, which are decoration. Installed once.
void installSurfaceAccessible();

// An empty box reached by the keyboard is announced: it takes the focus as if clicked, since the
// news of the nothing it would select, told before the focus, leaves a screen reader silent.
void announceArrivalWhenEmpty(QLineEdit *box);
// A box showing the running time would tell assistive technology of a new text every second:
// away from the focus, its text changes are passed on when the minute changes; focused, its
// description names each new minute (which a screen reader speaks, as it would not speak a text
// it did not see typed), and its seconds are read when asked for. It does not select its text
// when the keyboard reaches it.
void announceByMinute(QLineEdit *timeBox);
// Whether an update reaches assistive technology.
bool passesOn(const QAccessibleEvent &event);

} // namespace morvanta
