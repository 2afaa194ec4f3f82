#pragma once

#include "drawing/pad.h"
#include "windowcontrols.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

class QAction;
class QLabel;

namespace morvanta {

class Alarm;
class Clock;
class ExposureRunner;
class InfoMenu;
class Runtime;
class StarBorder;
namespace layout {
struct TextBox;
}

// The one window. It builds every control, line, timer and menu item from the window's
// description, owns one object per part of the program, and routes each event to its handler.
// Once the program has ended no handler runs again.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Runtime &runtime, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The load handler; call once, before the window is first shown.
    void load();
    // The timers tick from here on, until the program ends, as the window's exposure says (see
    // ExposureRunner).
    void startTimers();
    bool hasEnded() const { return ended_; }
    bool isExposed() const;
    const QTimer &alarmWatch() const;

    const WindowControls &controls() const { return controls_; }
    Canvas &canvas() const { return *controls_.surface; }
    // Until the program ends.
    DrawingPad &pad() const { return *pad_; }
    Clock &clock() const { return *clock_; }
    Alarm &alarm() const { return *alarm_; }
    StarBorder &starBorder() const { return *starBorder_; }

signals:
    // The window was exposed or stopped being so; once exposed its display is already current,
    // and no tick has run since.
    void exposedChanged(bool exposed);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    void fitCaptions();
    // The three controls that change on every frame, each shown on a surface of its own where
    // that saves the window's (ControlSurface).
    void layControlSurfaces();
    QVector<QAction *> buildMenu();
    void buildTimers();
    void setTabOrderAndFocus();
    void wireHandlers(const QVector<QAction *> &infoActions);
    QLineEdit *textBox(const layout::TextBox &row) const;
    // The clock's texts and colours into the time box and the date and weekday labels.
    void connectClock();
    void clockTick();
    void resizeToClientArea();
    void keepSizeOnNewScreen();
    void endProgram();
    Runtime &runtime_;
    WindowControls controls_;
    // The context of every handler's connection, until the program ends.
    QPointer<QObject> handlers_ = new QObject(this);
    QPointer<DrawingPad> pad_;
    std::unique_ptr<Alarm> alarm_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<StarBorder> starBorder_;
    std::unique_ptr<InfoMenu> info_;
    ExposureRunner *exposure_ = nullptr;
    // The labels with a fixed caption, fitted to the desktop's font.
    QVector<QLabel *> captions_;
    bool ended_ = false;
    bool starsSized_ = false;
    bool screenWatched_ = false;
    bool surfacesLaid_ = false;
};

} // namespace morvanta
