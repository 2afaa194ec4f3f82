/*
 * Assembles the window from the layout tables, then forwards events: the canvas's mouse signals go
 * to the drawing pad, ticks to the star border and the clock, button clicks to the alarm or the
 * program's end, menu actions to the info menu. Controls get their object names as they are built,
 * and the constructor finds them again by those names to connect them. Each of these connections
 * passes through routed, so setting ended_ silences them together. load and startTimers are called
 * after construction; endProgram, reached from a button or from closing the window, is final.
 */
#include "form1.h"

#include "clock/alarm.h"
#include "clock/clock.h"
#include "drawing/canvas.h"
#include "drawing/pad.h"
#include "info/info.h"
#include "info/infoitems.h"
#include "layout.h"
#include "runtime/controls.h"
#include "runtime/runtime.h"
#include "runtime/timer.h"
#include "stars/stars.h"
#include "startup.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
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

// Wraps a handler so that it runs only while the program has not ended. The flag is read at each
// call, not when the connection is made, so nothing need be disconnected at the end.
template <typename Handler> auto Form1::routed(Handler handler) {
    // The return type lets Qt see which arguments the handler takes, so a signal may carry more
    // than that (a button's checked flag) and the rest is dropped.
    return [this, handler](auto &&...args) -> decltype(std::declval<Handler &>()(
                                               std::forward<decltype(args)>(args)...)) {
        if (!ended_)
            handler(std::forward<decltype(args)>(args)...);
    };
}

Form1::Form1(Runtime &runtime, QWidget *parent) : QMainWindow(parent), runtime_(runtime) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(utf8(layout::kCaption));
    // The canvas is as large as the whole field, 15360 by 11160 twips or 1024 by 744 pixels,
    // though the window opens smaller and shows just its top left part.
    canvas_ = new Canvas(toPixels({0, 0, layout::kFieldWidth, layout::kFieldHeight}).size(),
                         layout::kBackground, this);
    canvas_->setObjectName(QStringLiteral("surface"));
    canvas_->setForeColour(layout::kForeColourAtCreation);
    setCentralWidget(canvas_);
    // The build steps come before everything below: the tab order, the parts and the connections
    // all look up objects these steps create.
    buildControls();
    buildMenu();
    buildTimers();
    setTabOrderAndFocus();

    pad_ = std::make_unique<DrawingPad>(DrawingPad::PenBoxes{text(1), text(2), text(3), text(4)},
                                        *canvas_);
    // Before the clock, which is given a reference to it.
    alarm_ = std::make_unique<Alarm>(runtime_, text(6), text(7));
    clock_ = std::make_unique<Clock>(runtime_,
                                     Clock::Display{text(5),
                                                    findChild<QLabel *>(QStringLiteral("Label7")),
                                                    findChild<QLabel *>(QStringLiteral("Label8"))},
                                     *alarm_);
    starBorder_ = std::make_unique<Stars>(stars_);
    info_ = std::make_unique<InfoMenu>(runtime_);

    connect(canvas_, &Canvas::mouseDown, this,
            routed([this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF p) {
                pad_->mouseDown(b, m, p);
            }));
    connect(canvas_, &Canvas::mouseMove, this,
            routed([this](Qt::MouseButtons b, Qt::KeyboardModifiers m, QPointF p) {
                pad_->mouseMove(b, m, p);
            }));
    connect(canvas_, &Canvas::mouseUp, this,
            routed([this](Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF p) {
                pad_->mouseUp(b, m, p);
            }));
    // Finds a button by the object name buildControls gave it. The names here must match the
    // layout's rows, since findChild returns null for an unknown one.
    const auto button = [this](const char *name) {
        return findChild<QPushButton *>(QLatin1String(name));
    };
    connect(button("Command2"), &QPushButton::clicked, this, routed([this] { alarm_->set(); }));
    connect(button("Command3"), &QPushButton::clicked, this, routed([this] { alarm_->stop(); }));
    connect(button("Command4"), &QPushButton::clicked, this, routed([this] { endProgram(); }));
    connect(timer(QStringLiteral("Timer1(0)")), &Timer::ticked, this,
            routed([this] { starBorder_->starTick(); }));
    connect(timer(QStringLiteral("Timer2")), &Timer::ticked, this,
            routed([this] { clock_->clockTick(); }));
    connect(timer(QStringLiteral("Timer3")), &Timer::ticked, this,
            routed([this] { clock_->dateTick(); }));
    for (const InfoMenu::Item &item : kInfoItems) {
        auto *action = findChild<QAction *>(QLatin1String(item.name));
        // Captured by value below, so each action keeps its own item's name after the loop has
        // moved on.
        const QString name = QLatin1String(item.name);
        connect(action, &QAction::triggered, this, routed([this, name] { info_->show(name); }));
    }

    resizeToClientArea();
}

// Defined here, where the types held by the unique_ptr members are complete; the header merely
// declares them.
Form1::~Form1() = default;

void Form1::buildControls() {
    // Created bottom layer first: labels and stars, then text boxes and buttons on top of them.
    for (const layout::Label &row : layout::kLabels) {
        auto *label = new QLabel(utf8(row.caption), canvas_);
        label->setObjectName(QLatin1String(row.name));
        label->setAccessibleName(label->text());
        label->setGeometry(toPixels(row.rect));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        // Without this, a press on the label would pass up to its parent, the canvas, and reach
        // the drawing pad.
        label->setAttribute(Qt::WA_NoMousePropagation);
        if (row.blueOnPink) {
            setForeColour(label, layout::kLabelFore);
            setBackColour(label, layout::kBackground);
        } else {
            // The label paints its own background, so the canvas's pink does not show through.
            label->setAutoFillBackground(true);
        }
    }
    const QFont font = starFont();
    for (int i = 0; i < int(layout::kStars.size()); ++i) {
        auto *star = new QLabel(utf8(layout::kStarCaption), canvas_);
        // Gives Label1(0) to Label1(29); the next name, Label1(30), belongs to a plain label in
        // the layout's table.
        star->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        star->setAccessibleName(star->text());
        star->setFont(font);
        star->setAttribute(Qt::WA_NoMousePropagation);
        setForeColour(star, layout::kStarForeAtCreation);
        star->move(toPixels(layout::kStars[i].left, layout::kStars[i].top));
        // Last, because the size is worked out from the caption and the font set above.
        star->adjustSize();
        stars_.append(star);
    }
    // At 15 twips to the pixel, Line1 runs from (0, 120) to (472, 120).
    for (const layout::Line &row : layout::kLines)
        canvas_->addLine(QLine(toPixels(row.x1, row.y1), toPixels(row.x2, row.y2)));
    for (const layout::TextBox &row : layout::kTextBoxes) {
        auto *box = new QLineEdit(utf8(row.text), canvas_);
        box->setObjectName(QLatin1String(row.name));
        box->setAccessibleName(utf8(row.role));
        box->setGeometry(toPixels(row.rect));
        // The list follows the table's order, so moving a row there moves its box here.
        texts_.append(box);
    }
    for (const layout::Button &row : layout::kButtons) {
        auto *button = new QPushButton(utf8(row.caption), canvas_);
        button->setObjectName(QLatin1String(row.name));
        button->setAccessibleName(button->text());
        button->setGeometry(toPixels(row.rect));
    }
}

void Form1::buildMenu() {
    QMenu *menu = menuBar()->addMenu(utf8(kInfoMenuCaption));
    menu->setObjectName(QLatin1String(kInfoMenuName));
    for (const InfoMenu::Item &item : kInfoItems) {
        QAction *action = menu->addAction(utf8(item.caption));
        // The constructor looks the action up by this name and hands the same name to the info
        // menu.
        action->setObjectName(QLatin1String(item.name));
    }
}

void Form1::buildTimers() {
    for (const layout::TimerRow &row : layout::kTimers) {
        // The form itself must be the parent: timer() searches direct children only.
        auto *tickSource = new Timer(row.intervalMs, this);
        tickSource->setObjectName(QLatin1String(row.name));
        timers_.append(tickSource);
    }
}

void Form1::setTabOrderAndFocus() {
    QWidget *previous = nullptr;
    for (const char *name : layout::kTabOrder) {
        auto *control = canvas_->findChild<QWidget *>(QLatin1String(name));
        // Qt takes the order in pairs: A, B, C becomes A then B, B then C. The first name has no
        // predecessor, and it gets the focus below.
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    canvas_->findChild<QWidget *>(QLatin1String(layout::kTabOrder.front()))->setFocus();
}

void Form1::resizeToClientArea() {
    const QSize client = toPixels({0, 0, layout::kClientWidth, layout::kClientHeight}).size();
    // The menu bar takes its height from the window, so it is added to the 479 by 357 pixels of
    // the client area. Its size hint serves because the bar is not laid out before the first
    // showing.
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
}

Timer *Form1::timer(const QString &name) const {
    return findChild<Timer *>(name, Qt::FindDirectChildrenOnly);
}

void Form1::load() {
    StartUp{runtime_, *starBorder_, stars_, *canvas_}.load();
}

void Form1::startTimers() {
    if (ended_)
        return;
    for (Timer *t : timers_)
        t->start();
}

void Form1::endProgram() {
    // Set before anything is stopped, so that a signal arriving during the shutdown already finds
    // the handlers silenced.
    ended_ = true;
    for (Timer *t : timers_)
        t->stop();
    runtime_.end();
}

void Form1::closeEvent(QCloseEvent *event) {
    // If the program has already ended, by the button for example, closing the window must not end
    // the runtime a second time.
    if (!ended_)
        endProgram();
    event->accept();
}

} // namespace morvanta
