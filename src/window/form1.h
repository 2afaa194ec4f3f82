#pragma once

#include <QMainWindow>
#include <QVector>
#include <memory>

class QLabel;
class QLineEdit;

namespace morvanta {

class Alarm;
class Canvas;
class Clock;
class DrawingPad;
class InfoMenu;
class Runtime;
class Stars;
class Timer;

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
    // The timers tick from here on, until the program ends.
    void startTimers();
    bool hasEnded() const { return ended_; }

    Canvas &canvas() const { return *canvas_; }
    QLineEdit *text(int number) const { return texts_.at(number - 1); } // Text1 … Text7
    QLabel *star(int index) const { return stars_.at(index); }
    const QVector<Timer *> &timers() const { return timers_; }
    Timer *timer(const QString &name) const;

    DrawingPad &pad() const { return *pad_; }
    Clock &clock() const { return *clock_; }
    Alarm &alarm() const { return *alarm_; }
    Stars &stars() const { return *starBorder_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenu();
    void buildTimers();
    void setTabOrderAndFocus();
    void resizeToClientArea();
    void endProgram();
    // Wraps a handler so that it is not called once the program has ended.
    template <typename Handler> auto routed(Handler handler);

    Runtime &runtime_;
    Canvas *canvas_ = nullptr;
    QVector<QLineEdit *> texts_;
    QVector<QLabel *> stars_;
    QVector<Timer *> timers_;
    std::unique_ptr<DrawingPad> pad_;
    std::unique_ptr<Alarm> alarm_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Stars> starBorder_;
    std::unique_ptr<InfoMenu> info_;
    bool ended_ = false;
};

} // namespace morvanta
