#include "mainwindow.h"

#include "accessibility.h"
#include "clock/alarm.h"
#include "clock/clock.h"
#include "drawing/canvas.h"
#include "drawing/pad.h"
#include "enterclicks.h"
#include "exposurerunner.h"
#include "info/info.h"
#include "info/infoitems.h"
#include "layout.h"
#include "runtime/runtime.h"
#include "stars/star.h"
#include "stars/starborder.h"
#include "startup.h"
#include "timer.h"
#include "widgets/controls.h"
#include "widgets/controlsurface.h"
#include "widgets/fittedcaption.h"
#include "widgets/keyrepeats.h"
#include "widgets/shadedlabel.h"
#include "widgets/shadedlineedit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace morvanta {

namespace {

QString utf8(const char *text) {
    return QString::fromUtf8(text);
}

// The stars ask for SimSun; where it is missing a Simplified-Chinese serif face stands in.
QFont starFont() {
    QFont font;
    font.setFamilies({utf8("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("AR PL UMing CN")});
    font.setPointSize(layout::kStarPointSize);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

MainWindow::MainWindow(Runtime &runtime, QWidget *parent) : QMainWindow(parent), runtime_(runtime) {
    installSurfaceAccessible();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(layout::caption());
    controls_.surface = new Canvas(layout::fieldInPixels(), layout::kBackground, this);
    controls_.surface->setObjectName(QStringLiteral("surface"));
    setCentralWidget(controls_.surface);
    buildControls();
    fitCaptions();
    announceByMinute(controls_.timeBox);
    const QVector<QAction *> infoActions = buildMenu();
    buildTimers();
    setTabOrderAndFocus();

    const WindowControls &c = controls_;
    pad_ = new DrawingPad(
        DrawingPad::PenBoxes{c.penWidthBox, c.penRedBox, c.penGreenBox, c.penBlueBox}, *c.surface,
        handlers_);
    alarm_ = std::make_unique<Alarm>(runtime_, c.alarmHourBox, c.alarmMinuteBox);
    clock_ = std::make_unique<Clock>(runtime_);
    connectClock();
    starBorder_ = std::make_unique<StarBorder>(c.stars);
    info_ = std::make_unique<InfoMenu>(runtime_);
    wireHandlers(infoActions);
    exposure_ =
        new ExposureRunner(runtime_, *clock_, *alarm_, {c.starTimer, c.clockTimer, c.colourTimer},
                           c.colourTimer->interval(), this);
    connect(exposure_, &ExposureRunner::exposedChanged, this, &MainWindow::exposedChanged);
    resizeToClientArea();
}

MainWindow::~MainWindow() = default;

QLineEdit *MainWindow::textBox(const layout::TextBox &row) const {
    if (row.shadedHandle)
        return controls_.*row.shadedHandle;
    return controls_.*row.handle;
}

void MainWindow::buildControls() {
    Canvas *surface = controls_.surface;
    // Created bottom layer first: labels and stars, then text boxes and buttons on top of them.
    for (const layout::Label &row : layout::kLabels) {
        QLabel *label = nullptr;
        if (row.shadedHandle) {
            auto *shaded = new ShadedLabel(utf8(row.caption), surface);
            shaded->setAutoFillBackground(true);
            controls_.*row.shadedHandle = shaded;
            label = shaded;
        } else {
            label = new QLabel(utf8(row.caption), surface);
            setForeColour(label, layout::kLabelFore);
            setBackColour(label, layout::kBackground);
            captions_.append(label);
        }
        // Its accessible name is its caption, and follows it.
        label->setObjectName(QLatin1String(row.name));
        label->setGeometry(toPixels(row.rect));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setAttribute(Qt::WA_NoMousePropagation);
    }
    const QFont font = starFont();
    for (int i = 0; i < int(layout::kStars.size()); ++i) {
        auto *star = new Star(utf8(layout::kStarCaption), surface);
        star->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        star->setFont(font);
        star->setAttribute(Qt::WA_NoMousePropagation);
        setForeColour(star, layout::kStarForeAtCreation);
        star->move(toPixels(layout::kStars[i].left, layout::kStars[i].top));
        controls_.stars.append(star); // sized to its glyph when the window first shows
    }
    for (const layout::Line &row : layout::kLines)
        surface->addLine(QLine(toPixels(row.x1, row.y1), toPixels(row.x2, row.y2)));
    for (const layout::TextBox &row : layout::kTextBoxes) {
        QLineEdit *box = nullptr;
        if (row.shadedHandle) {
            auto *shaded = new ShadedLineEdit(utf8(row.text), surface);
            controls_.*row.shadedHandle = shaded;
            box = shaded;
        } else {
            box = new QLineEdit(utf8(row.text), surface);
            controls_.*row.handle = box;
        }
        box->setObjectName(QLatin1String(row.name));
        box->setAccessibleName(utf8(row.role));
        box->setGeometry(toPixels(row.rect));
        announceArrival(box);
    }
    auto *enterClicks = new EnterClicks(this);
    for (const layout::Button &row : layout::kButtons) {
        auto *button = new QPushButton(utf8(row.caption), surface);
        enterClicks->watch(button);
        // Filters run latest first: a held key's repeats never reach the clicks.
        KeyRepeatFilter::install(button);
        button->setObjectName(QLatin1String(row.name));
        button->setAccessibleName(button->text());
        button->setGeometry(toPixels(row.rect));
        controls_.*row.handle = button;
    }
}

QVector<QAction *> MainWindow::buildMenu() {
    QMenu *menu = menuBar()->addMenu(utf8(kInfoMenuCaption));
    menu->setObjectName(QLatin1String(kInfoMenuName));
    QVector<QAction *> actions;
    for (const InfoMenu::Item &item : kInfoItems) {
        QAction *action = menu->addAction(utf8(item.caption));
        action->setObjectName(QLatin1String(item.name));
        actions.append(action);
    }
    // F10 opens the menu from the keyboard, as on most desktops (Alt works only while held).
    auto *openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, this,
            [this, menu] { menuBar()->setActiveAction(menu->menuAction()); });
    return actions;
}

void MainWindow::buildTimers() {
    for (const layout::TimerRow &row : layout::kTimers) {
        auto *tickSource = new Timer(row.intervalMs, this);
        tickSource->setObjectName(QLatin1String(row.name));
        controls_.*row.handle = tickSource;
    }
}

void MainWindow::setTabOrderAndFocus() {
    QVector<std::pair<int, QWidget *>> order;
    for (const layout::TextBox &row : layout::kTextBoxes)
        order.append({row.tabIndex, textBox(row)});
    for (const layout::Button &row : layout::kButtons)
        order.append({row.tabIndex, controls_.*row.handle});
    std::sort(order.begin(), order.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1].second, order[i].second);
    order.front().second->setFocus();
}

void MainWindow::wireHandlers(const QVector<QAction *> &infoActions) {
    const WindowControls &c = controls_;
    connect(c.armButton, &QPushButton::clicked, handlers_, [this] { alarm_->set(); });
    connect(c.disarmButton, &QPushButton::clicked, handlers_, [this] { alarm_->stop(); });
    connect(c.endButton, &QPushButton::clicked, handlers_, [this] { endProgram(); });
    connect(c.starTimer, &Timer::ticked, handlers_, [this] { starBorder_->starTick(); });
    connect(c.clockTimer, &Timer::ticked, handlers_, [this] { clockTick(); });
    connect(c.colourTimer, &Timer::ticked, handlers_, [this] { clock_->dateTick(); });
    for (int i = 0; i < infoActions.size(); ++i) {
        const InfoMenu::Item &item = kInfoItems[i];
        connect(infoActions[i], &QAction::triggered, handlers_,
                [this, &item] { info_->show(item); });
    }
}

void MainWindow::connectClock() {
    const WindowControls &c = controls_;
    connect(clock_.get(), &Clock::timeShown, c.timeBox,
            [box = c.timeBox](const QString &time) { setText(box, time); });
    connect(clock_.get(), &Clock::dateShown, c.dateLabel,
            [label = c.dateLabel](const QString &date) { setCaption(label, date); });
    connect(clock_.get(), &Clock::weekdayShown, c.weekdayLabel,
            [label = c.weekdayLabel](const QString &weekday) { setCaption(label, weekday); });
    connect(clock_.get(), &Clock::dateColourShown, c.dateLabel, &ShadedLabel::setBackgroundColour);
    connect(clock_.get(), &Clock::weekdayColourShown, c.weekdayLabel,
            &ShadedLabel::setBackgroundColour);
    connect(clock_.get(), &Clock::timeColourShown, c.timeBox, &ShadedLineEdit::setBackgroundColour);
}

void MainWindow::clockTick() {
    // The one handler where two parts meet: the time is written, then the alarm is checked.
    clock_->clockTick();
    alarm_->check();
}

void MainWindow::keepSizeOnNewScreen() {
    // A window system that scales each screen by its own factor hands the window over in device
    // pixels, so on a screen of another scale it would come out half or twice its size (the first
    // showing included, when the window lands on a screen other than the one it was made for).
    // It keeps its size in the new screen's own logical pixels instead.
    const QSize kept = size();
    QMetaObject::invokeMethod(
        this, [this, kept] { resize(kept); }, Qt::QueuedConnection);
}

void MainWindow::resizeToClientArea() {
    const QSize client = layout::clientAreaInPixels();
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
}

void MainWindow::load() {
    StartUp{runtime_, *starBorder_, *controls_.surface}.load();
}

void MainWindow::startTimers() {
    if (!ended_)
        exposure_->start();
}

bool MainWindow::isExposed() const {
    return exposure_->isExposed();
}

const QTimer &MainWindow::alarmWatch() const {
    return exposure_->alarmWatch();
}

void MainWindow::showEvent(QShowEvent *event) {
    // Sizing a star loads its font, a second Chinese face: not before the welcome box is up.
    if (!starsSized_) {
        for (Star *star : controls_.stars)
            star->adjustSize();
        starsSized_ = true;
    }
    // The window learns from its platform window whether it is exposed, and when it lands on
    // another screen.
    if (QWindow *platformWindow = windowHandle()) {
        if (!screenWatched_) {
            connect(platformWindow, &QWindow::screenChanged, this,
                    &MainWindow::keepSizeOnNewScreen);
            screenWatched_ = true;
        }
        exposure_->follow(platformWindow);
        if (!surfacesLaid_) {
            layControlSurfaces();
            surfacesLaid_ = true;
        }
    }
    QMainWindow::showEvent(event);
}

void MainWindow::layControlSurfaces() {
    const WindowControls &c = controls_;
    const auto lay = [this](QWidget *control, auto colourShown) {
        if (ControlSurface *surface = ControlSurface::over(control))
            connect(clock_.get(), colourShown, surface, &ControlSurface::showChange);
    };
    lay(c.dateLabel, &Clock::dateColourShown);
    lay(c.weekdayLabel, &Clock::weekdayColourShown);
    lay(c.timeBox, &Clock::timeColourShown);
}

void MainWindow::fitCaptions() {
    const QObjectList stack = controls_.surface->children(); // bottom first
    for (QLabel *caption : std::as_const(captions_)) {
        // Its lines have the room down to the first box or button laid over its place (the
        // stars are ornaments, and cross captions as they were drawn).
        int openHeight = caption->height();
        for (qsizetype i = stack.indexOf(caption) + 1; i < stack.size(); ++i) {
            const auto *above = qobject_cast<const QWidget *>(stack[i]);
            if (above && !qobject_cast<const Star *>(above) &&
                above->geometry().intersects(caption->geometry()))
                openHeight = std::min(openHeight, above->y() - caption->y());
        }
        fitCaption(caption, font(), layout::kCaptionPointSize, std::max(openHeight, 0));
    }
}

void MainWindow::changeEvent(QEvent *event) {
    // The desktop's font changed: the captions take it, where it fits.
    if (event->type() == QEvent::FontChange)
        fitCaptions();
    QMainWindow::changeEvent(event);
}

void MainWindow::endProgram() {
    ended_ = true;
    // Every handler's connection goes with it (the drawing pad too): none runs after the end.
    delete handlers_;
    exposure_->stop();
    runtime_.end();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (!ended_)
        endProgram();
    event->accept();
}

} // namespace morvanta
