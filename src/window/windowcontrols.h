#pragma once

#include <QVector>

class QLineEdit;
class QPushButton;

namespace morvanta {

class Canvas;
class ShadedLabel;
class ShadedLineEdit;
class Star;
class Timer;

// Typed handles to the window's controls, filled in as the window builds itself from its
// description. Handlers are wired through these, never by looking a control up by name: the
// object names are for tests and accessibility only.
struct WindowControls {
    Canvas *surface = nullptr;
    QLineEdit *penWidthBox = nullptr, *penRedBox = nullptr, *penGreenBox = nullptr,
              *penBlueBox = nullptr;
    ShadedLineEdit *timeBox = nullptr; // the time, shaded
    QLineEdit *alarmHourBox = nullptr, *alarmMinuteBox = nullptr;
    ShadedLabel *dateLabel = nullptr, *weekdayLabel = nullptr; // the date and weekday, shaded
    QPushButton *armButton = nullptr, *disarmButton = nullptr, *endButton = nullptr;
    QVector<Star *> stars; // Label1(0) … Label1(29)
    Timer *starTimer = nullptr, *clockTimer = nullptr, *colourTimer = nullptr;
};

} // namespace morvanta
