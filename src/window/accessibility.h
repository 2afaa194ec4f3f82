#pragma once

class QAccessibleEvent;
class QLineEdit;

namespace morvanta {

// What assistive technology is shown of the window's surface: its controls, without the thirty
// stars, which are decoration. Installed once.
void installSurfaceAccessible();

// A text box reached by the keyboard selects its text, unless it is empty or shows the running
// time (see announceByMinute): these take the focus as if clicked, since the news of the nothing
// an empty box would select, told before the focus, leaves a screen reader silent. For every box.
void announceArrival(QLineEdit *box);
// A box showing the running time would tell assistive technology of a new text every second:
// away from the focus, its text changes are passed on when the minute changes; focused, its
// description names each new minute (which a screen reader speaks, as it would not speak a text
// it did not see typed), and its seconds are read when asked for. Given to announceArrival, it
// does not select its text when the keyboard reaches it.
void announceByMinute(QLineEdit *timeBox);
// Whether an update reaches assistive technology.
bool passesOn(const QAccessibleEvent &event);

} // namespace morvanta
