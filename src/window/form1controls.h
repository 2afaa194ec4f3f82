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
struct Form1Controls {
    Canvas *surface = nullptr;
    QLineEdit *text1 = nullptr, *text2 = nullptr, *text3 = nullptr, *text4 = nullptr;
    ShadedLineEdit *text5 = nullptr; // the time, shaded
    QLineEdit *text6 = nullptr, *text7 = nullptr;
    ShadedLabel *label7 = nullptr, *label8 = nullptr; // the date and weekday, shaded
    QPushButton *command2 = nullptr, *command3 = nullptr, *command4 = nullptr;
    QVector<Star *> stars; // Label1(0) … Label1(29)
    Timer *timer1 = nullptr, *timer2 = nullptr, *timer3 = nullptr;
};

} // namespace morvanta
