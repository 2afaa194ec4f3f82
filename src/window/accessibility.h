#pragma once

class QAccessibleEvent;
class QLineEdit;

namespace morvanta {

// What assistive technology is shown of the window's surface: its controls, without the thirty
// stars, which are decoration. Installed once.
void installSurfaceAccessible();

// A screen reader speaks each change of a focused text box. A box showing the running time would
// be spoken every second: it is announced when its minute changes, and its seconds are read when
// asked for. It does not select its text when the keyboard reaches it.
void announceByMinute(QLineEdit *timeBox);
// Whether an update reaches assistive technology.
bool passesOn(const QAccessibleEvent &event);

} // namespace morvanta
