#pragma once

#include "drawing/pad.h"
#include "form1controls.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

class QAction;

namespace morvanta {

class Alarm;
class Clock;
class InfoMenu;
class Runtime;
class StarBorder;
namespace layout {
struct TextBox;
}

// The one window. It builds every control, line, timer and menu item from the window's
// description, owns one object per part of the program, and routes each event to its handler.
// Once the program has ended no handler runs again.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(Runtime &runtime, QWidget *parent = nullptr);
    ~Form1() override;

    // The load handler; call once, before the window is first shown.
    void load();
    // The timers tick from here on, until the program ends. While the window is out of sight
    // (minimised, on another workspace, hidden) the display's timers rest and only the alarm is
    // watched: checked at the start of each minute (and at least every second, so that a change
    // of the clock is noticed), and within a frame after each reminder closes, as on screen.
    void startTimers();
    bool hasEnded() const { return ended_; }
    bool isSeen() const { return seen_; }
    const QTimer &alarmWatch() const { return alarmWatch_; }

    const Form1Controls &controls() const { return controls_; }
    Canvas &canvas() const { return *controls_.surface; }
    // Until the program ends.
    DrawingPad &pad() const { return *pad_; }
    Clock &clock() const { return *clock_; }
    Alarm &alarm() const { return *alarm_; }
    StarBorder &starBorder() const { return *starBorder_; }

signals:
    // The window came into sight or went out of it; on coming back its display is already
    // current, and no tick has run since.
    void sightChanged(bool seen);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QVector<QAction *> buildMenu();
    void buildTimers();
    void setTabOrderAndFocus();
    void wireHandlers(const QVector<QAction *> &infoActions);
    QLineEdit *textBox(const layout::TextBox &row) const;
    // The clock's texts and colours into the time box and the date and weekday labels.
    void showClock();
    void clockTick();
    void resizeToClientArea();
    void keepSizeOnNewScreen();
    QVector<Timer *> timers() const;
    void setSeen(bool seen);
    // On screen the display's timers run; out of sight only the alarm's watch does.
    void runForSight();
    void watchAlarm();
    void endProgram();
    Runtime &runtime_;
    Form1Controls controls_;
    // The context of every handler's connection, until the program ends.
    QPointer<QObject> handlers_ = new QObject(this);
    QPointer<DrawingPad> pad_;
    std::unique_ptr<Alarm> alarm_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<StarBorder> starBorder_;
    std::unique_ptr<InfoMenu> info_;
    bool ended_ = false;
    bool running_ = false;
    bool seen_ = false;
    bool starsSized_ = false;
    bool screenWatched_ = false;
    // When the window went out of sight, on the runtime's steady clock.
    qint64 unseenSince_ = 0;
    QTimer alarmWatch_;
};

} // namespace morvanta
