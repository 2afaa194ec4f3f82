#include "app/application.h"
#include "drawing/canvas.h"
#include "stars/star.h"
#include "stars/starborder.h"
#include "support/eventcounter.h"
#include "support/keys.h"
#include "support/startedwindow.h"
#include "support/wholefield.h"
#include "widgets/controls.h"
#include "widgets/shadedlabel.h"
#include "widgets/shadedlineedit.h"
#include "window/accessibility.h"
#include "window/layout.h"
#include "window/mainwindow.h"
#include "window/timer.h"

#include <QAccessible>
#include <QBackingStore>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

using namespace morvanta;
using testing::EventCounter;
using testing::FakeRuntime;

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void caption();
    void controlsStandWhereTheDescriptionPutsThem_data();
    void controlsStandWhereTheDescriptionPutsThem();
    void handlesPointAtTheNamedControls();
    void labelColours();
    void starPlaces_data();
    void starPlaces();
    void starsFrameTheField();
    void neighboursAlongTheFrameBelongToDifferentGroups();
    void outline_data();
    void outline();
    void timers_data();
    void timers();
    void menuItemsInOrder();
    void f10OpensTheMenu();
    void tabOrderAndFirstFocus();
    void clientAreaAtFirstShowing();
    void resizingMovesNothing();
    void boxesAndButtonsLieAboveLabels();
    void captionsFitUnderTheDesktopsFont_data();
    void captionsFitUnderTheDesktopsFont();
    void everyControlHasAnAccessibleName();
    void theTimeIsAnnouncedByMinute_data();
    void theTimeIsAnnouncedByMinute();
    void theFocusedTimeBoxDescribesEachNewMinute();
    void aBoxReachedByTheKeyboard_data();
    void aBoxReachedByTheKeyboard();
    void labelNamesFollowTheirCaptions();
    void chineseTextTakesSimplifiedGlyphs();
    void applicationSettings();
    void shadedControlsPaintWithoutAPaletteChangePerFrame();
    void keysOnAFocusedButton_data();
    void keysOnAFocusedButton();
    void aHeldKeyActsOnceOnAFocusedButton_data();
    void aHeldKeyActsOnceOnAFocusedButton();
    void keysWithoutATimeEachClick();
    void returnInABoxClicksNothing();
};

// The application is readied once, as the program does, before any window is built.
void WindowTest::initTestCase() {
    prepareApplication(*qobject_cast<QApplication *>(QCoreApplication::instance()));
}

void WindowTest::caption() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    QCOMPARE(form.windowTitle(), QStringLiteral("Quenlor软件开发‖Morvanta‖0P.1214.1版"));
}

void WindowTest::controlsStandWhereTheDescriptionPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("caption");
    // Twips divided by 15; the captions and first texts as the window shows them.
    QTest::newRow("Text1: pen width") << "Text1" << QRect(32, 64, 89, 33) << "10";
    QTest::newRow("Text2: red") << "Text2" << QRect(200, 72, 65, 25) << "0";
    QTest::newRow("Text3: green") << "Text3" << QRect(296, 72, 65, 25) << "255";
    QTest::newRow("Text4: blue") << "Text4" << QRect(384, 72, 65, 25) << "255";
    QTest::newRow("Text5: time") << "Text5" << QRect(144, 440, 145, 33) << "";
    QTest::newRow("Text6: alarm hour") << "Text6" << QRect(144, 496, 65, 25) << "";
    QTest::newRow("Text7: alarm minute") << "Text7" << QRect(264, 496, 65, 25) << "";
    QTest::newRow("Command2") << "Command2" << QRect(48, 544, 97, 41) << "定时";
    QTest::newRow("Command3") << "Command3" << QRect(200, 552, 105, 33) << "停止";
    QTest::newRow("Command4") << "Command4" << QRect(344, 552, 129, 33) << "结束";
    QTest::newRow("pen-width caption")
        << "Label1(30)" << QRect(24, 32, 121, 33) << "画笔宽度（width）：";
    QTest::newRow("palette caption")
        << "Label2" << QRect(192, 32, 289, 57) << "调色板（ForeColor）¤请分别输入0-255数据☆：";
    QTest::newRow("left drawing-area label") << "Label3(0)" << QRect(64, 128, 89, 41) << "画图区";
    QTest::newRow("right drawing-area label") << "Label3(1)" << QRect(880, 128, 89, 41) << "画图区";
    QTest::newRow("date caption") << "Label6" << QRect(40, 384, 73, 25) << "当前日期：";
    QTest::newRow("date before the first tick") << "Label7" << QRect(144, 384, 169, 33) << "Label7";
    QTest::newRow("weekday before the first tick")
        << "Label8" << QRect(344, 384, 105, 33) << "Label8";
    QTest::newRow("time caption") << "Label4" << QRect(40, 448, 73, 17) << "当前时间：";
    QTest::newRow("alarm caption") << "Label5" << QRect(40, 504, 65, 25) << "定时时间：";
    QTest::newRow("hour label") << "Label9(0)" << QRect(224, 504, 33, 25) << "时";
    QTest::newRow("minute label") << "Label9(1)" << QRect(344, 504, 33, 25) << "分";
}

void WindowTest::controlsStandWhereTheDescriptionPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);
    FakeRuntime runtime;
    MainWindow form(runtime);
    QWidget *control = form.findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget(), &form.canvas());
    QCOMPARE(control->geometry(), pixels);
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    else if (auto *box = qobject_cast<QLineEdit *>(control))
        QCOMPARE(box->text(), caption);
    else
        QCOMPARE(qobject_cast<QPushButton *>(control)->text(), caption);
}

// The handlers reach the controls through these handles: each must be the control of its name.
void WindowTest::handlesPointAtTheNamedControls() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    const WindowControls &c = form.controls();
    const QList<QPair<QObject *, QString>> handles = {
        {c.surface, "surface"},     {c.penWidthBox, "Text1"},    {c.penRedBox, "Text2"},
        {c.penGreenBox, "Text3"},   {c.penBlueBox, "Text4"},     {c.timeBox, "Text5"},
        {c.alarmHourBox, "Text6"},  {c.alarmMinuteBox, "Text7"}, {c.dateLabel, "Label7"},
        {c.weekdayLabel, "Label8"}, {c.armButton, "Command2"},   {c.disarmButton, "Command3"},
        {c.endButton, "Command4"},  {c.starTimer, "Timer1(0)"},  {c.clockTimer, "Timer2"},
        {c.colourTimer, "Timer3"},
    };
    for (const auto &[handle, name] : handles) {
        QVERIFY2(handle, qPrintable(name));
        QCOMPARE(handle->objectName(), name);
    }
    QCOMPARE(c.stars.size(), 30);
    for (int i = 0; i < 30; ++i)
        QCOMPARE(c.stars[i]->objectName(), QStringLiteral("Label1(%1)").arg(i));
}

void WindowTest::labelColours() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    auto *caption = form.findChild<QLabel *>("Label6");
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(caption->palette().color(QPalette::Window), QColor(255, 192, 255));
    QVERIFY(caption->autoFillBackground());
    // The date and weekday keep the default label colours until the first date tick.
    QCOMPARE(form.controls().dateLabel->backgroundColour(),
             QLabel().palette().color(QPalette::Window));
}

void WindowTest::starPlaces_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("place");
    // Twips divided by 15: down the left edge, along the bottom, up the right, back along the top.
    QTest::newRow("star 0") << 0 << QPoint(0, 64);
    QTest::newRow("star 1") << 1 << QPoint(0, 120);
    QTest::newRow("star 2") << 2 << QPoint(0, 192);
    QTest::newRow("star 3") << 3 << QPoint(0, 248);
    QTest::newRow("star 4") << 4 << QPoint(8, 320);
    QTest::newRow("star 5") << 5 << QPoint(0, 416);
    QTest::newRow("star 6") << 6 << QPoint(8, 480);
    QTest::newRow("star 7") << 7 << QPoint(8, 576);
    QTest::newRow("star 8, design height 0") << 8 << QPoint(24, 560);
    QTest::newRow("star 9") << 9 << QPoint(16, 688);
    QTest::newRow("star 10") << 10 << QPoint(96, 712);
    QTest::newRow("star 11") << 11 << QPoint(232, 720);
    QTest::newRow("star 12") << 12 << QPoint(328, 712);
    QTest::newRow("star 13") << 13 << QPoint(448, 720);
    QTest::newRow("star 14") << 14 << QPoint(680, 720);
    QTest::newRow("star 15") << 15 << QPoint(896, 696);
    QTest::newRow("star 16") << 16 << QPoint(976, 440);
    QTest::newRow("star 17") << 17 << QPoint(984, 592);
    QTest::newRow("star 18") << 18 << QPoint(984, 296);
    QTest::newRow("star 19") << 19 << QPoint(992, 64);
    QTest::newRow("star 20, the field's right edge") << 20 << QPoint(1000, 200);
    QTest::newRow("star 21") << 21 << QPoint(776, 16);
    QTest::newRow("star 22") << 22 << QPoint(592, 16);
    QTest::newRow("star 23") << 23 << QPoint(480, 16);
    QTest::newRow("star 24") << 24 << QPoint(408, 16);
    QTest::newRow("star 25") << 25 << QPoint(320, 16);
    QTest::newRow("star 26") << 26 << QPoint(248, 16);
    QTest::newRow("star 27, 2599 twips") << 27 << QPoint(173, 16);
    QTest::newRow("star 28") << 28 << QPoint(120, 8);
    QTest::newRow("star 29") << 29 << QPoint(32, 24);
}

void WindowTest::starPlaces() {
    QFETCH(int, index);
    QFETCH(QPoint, place);
    FakeRuntime runtime;
    MainWindow form(runtime);
    QCOMPARE(form.controls().stars[index]->pos(), place);
}

void WindowTest::starsFrameTheField() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect field(0, 0, 1024, 744);
    for (Star *star : form.controls().stars) {
        QCOMPARE(star->text(), QStringLiteral("★"));
        QCOMPARE(star->font().pointSize(), 18);
        QCOMPARE(star->font().families().first(), QStringLiteral("宋体"));
        QVERIFY(star->font().families().contains("Noto Serif CJK SC"));
        QVERIFY(!star->autoFillBackground());
        QVERIFY(star->width() > 0 && star->height() > 0);
        QCOMPARE(star->size(), star->sizeHint()); // sized to its glyph
        QVERIFY2(field.contains(star->geometry().topLeft()), qPrintable(star->objectName()));
        QCOMPARE(star->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
}

// The chasing lights step along the frame only if no two neighbours light together.
void WindowTest::neighboursAlongTheFrameBelongToDifferentGroups() {
    // Round the frame: down the left edge and along the bottom by index, up the right edge in
    // the order its places give, back along the top by index, and round the corner to 0.
    QList<int> frame;
    for (int i = 0; i <= 15; ++i)
        frame << i;
    frame << 17 << 16 << 18 << 20 << 19;
    for (int i = 21; i <= 29; ++i)
        frame << i;
    QCOMPARE(QSet<int>(frame.begin(), frame.end()).size(), 30);
    FakeRuntime runtime;
    MainWindow form(runtime);
    const QVector<Star *> &stars = form.controls().stars;
    for (int k = 0; k < frame.size(); ++k) {
        const int here = frame[k], next = frame[(k + 1) % frame.size()];
        QVERIFY2(starGroup(here) != starGroup(next),
                 qPrintable(QStringLiteral("stars %1 and %2").arg(here).arg(next)));
        // Neighbours along the frame stand near each other: never more than a third of the
        // field apart.
        const QPoint gap = stars[here]->pos() - stars[next]->pos();
        QVERIFY2(gap.manhattanLength() < 1024 / 3,
                 qPrintable(QStringLiteral("stars %1 and %2").arg(here).arg(next)));
    }
}

void WindowTest::outline_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("Line1: top, left half") << QPoint(0, 120) << QPoint(472, 120);
    QTest::newRow("Line6: top, right half") << QPoint(472, 120) << QPoint(992, 120);
    QTest::newRow("Line4: bottom, left half") << QPoint(0, 360) << QPoint(480, 360);
    QTest::newRow("Line7: bottom, right half") << QPoint(472, 360) << QPoint(976, 360);
    QTest::newRow("Line2: left side") << QPoint(40, 120) << QPoint(40, 368);
    QTest::newRow("Line8: right side") << QPoint(984, 112) << QPoint(984, 360);
}

// Each outline line is in the window's list and is drawn one pixel wide in black.
void WindowTest::outline() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    FakeRuntime runtime;
    MainWindow form(runtime);
    QVERIFY(form.canvas().lines().contains(QLine(from, to)));
    testing::enlargeToWholeField(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage picture = form.canvas().grab().toImage();
    const QPoint middle = (from + to) / 2;
    const QPoint across = from.y() == to.y() ? QPoint(0, 1) : QPoint(1, 0);
    QCOMPARE(picture.pixelColor(middle), QColor(Qt::black));
    QCOMPARE(picture.pixelColor(middle + across), QColor(255, 192, 255));
    QCOMPARE(picture.pixelColor(middle - across), QColor(255, 192, 255));
}

void WindowTest::timers_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("interval");
    QTest::newRow("stars") << "Timer1(0)" << 400 << 400;
    QTest::newRow("clock") << "Timer2" << 1 << kTimerGranularityMs;
    QTest::newRow("date") << "Timer3" << 1 << kTimerGranularityMs;
}

void WindowTest::timers() {
    QFETCH(QString, name);
    QFETCH(int, design);
    QFETCH(int, interval);
    FakeRuntime runtime;
    MainWindow form(runtime);
    auto *timer = form.findChild<Timer *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(timer);
    QCOMPARE(timer->designInterval(), design);
    QCOMPARE(timer->interval(), interval);
    QVERIFY(!timer->isActive());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.startTimers();
    QVERIFY(timer->isActive());
}

// F10 opens the menu, its first item ready for the arrow keys and Return.
void WindowTest::f10OpensTheMenu() {
    testing::StartedWindow w;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QTest::keyClick(&w.form, Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("quenlor"));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void WindowTest::menuItemsInOrder() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    const QList<QAction *> top = form.menuBar()->actions();
    QCOMPARE(top.size(), 1);
    QCOMPARE(top[0]->text(), QStringLiteral("关于设计大师Quenlor"));
    QCOMPARE(top[0]->menu()->objectName(), QStringLiteral("quenlor"));
    QStringList names, captions;
    for (QAction *item : top[0]->menu()->actions()) {
        names << item->objectName();
        captions << item->text();
    }
    QCOMPARE(names, QStringList({"xlt", "dh", "tx", "web", "zhuyi"}));
    QCOMPARE(captions, QStringList({"小灵通", "电话", "通信", "网站", "注意"}));
}

void WindowTest::tabOrderAndFirstFocus() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), form.controls().penBlueBox);
    const QStringList order = {"Text3",    "Text2",    "Text1",    "Text5", "Text6",
                               "Command2", "Command3", "Command4", "Text7", "Text4"};
    for (const QString &next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void WindowTest::clientAreaAtFirstShowing() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.canvas().size(), QSize(479, 357));
    QCOMPARE(form.canvas().y(), form.menuBar()->height());
    // What the first showing leaves out: the lower outline and the date, time and alarm rows.
    QVERIFY(!form.canvas().rect().contains(form.findChild<QWidget *>("Label6")->pos()));
    QVERIFY(form.canvas().rect().contains(form.controls().stars[24]->geometry()));
}

void WindowTest::resizingMovesNothing() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QMap<QString, QRect> before;
    for (QWidget *control : form.canvas().findChildren<QWidget *>())
        before[control->objectName()] = control->geometry();
    testing::enlargeToWholeField(form);
    QTRY_COMPARE(form.canvas().size(), layout::fieldInPixels());
    for (QWidget *control : form.canvas().findChildren<QWidget *>())
        QCOMPARE(control->geometry(), before[control->objectName()]);
    form.resize(200, 150);
    for (QWidget *control : form.canvas().findChildren<QWidget *>())
        QCOMPARE(control->geometry(), before[control->objectName()]);
}

void WindowTest::boxesAndButtonsLieAboveLabels() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    const QObjectList stack = form.canvas().children(); // bottom first
    const auto level = [&](const char *name) {
        return stack.indexOf(form.findChild<QWidget *>(name));
    };
    // Along the top, stars and pen boxes cross the captions: boxes stay readable above them.
    QVERIFY(level("Text4") > level("Label2"));
    QVERIFY(level("Text1") > level("Label1(30)"));
    QVERIFY(level("Command4") > level("Label1(29)"));
    QVERIFY(level("Label1(0)") > level("Label2"));
}

void WindowTest::captionsFitUnderTheDesktopsFont_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("pointSize"); // 0: the platform's default font, untouched
    QTest::addColumn<bool>("changedWhileOpen");
    QTest::newRow("the default font") << QString() << 0.0 << false;
    for (const bool changed : {false, true}) {
        const char *when = changed ? "changed while open" : "at the start";
        // GNOME's interface font, through Qt's GTK platform theme.
        QTest::addRow("Cantarell 11, %s", when) << "Cantarell" << 11.0 << changed;
        QTest::addRow("Noto Sans CJK SC 12, %s", when) << "Noto Sans CJK SC" << 12.0 << changed;
    }
    QTest::newRow("DejaVu Sans 10") << "DejaVu Sans" << 10.0 << false;
}

// The window's places were drawn for captions in a 9-point face. Under the desktop's own font a
// caption must still show whole: no more lines than its place was drawn for, none hidden under
// the boxes and buttons laid above it. Under the default font nothing changes.
void WindowTest::captionsFitUnderTheDesktopsFont() {
    QFETCH(QString, family);
    QFETCH(qreal, pointSize);
    QFETCH(bool, changedWhileOpen);
    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    QFont desktops = before;
    if (pointSize > 0) {
        desktops.setFamilies({family, QStringLiteral("Noto Sans CJK SC")});
        desktops.setPointSizeF(pointSize);
    }
    if (!changedWhileOpen)
        QApplication::setFont(desktops);
    testing::StartedWindow w;
    if (changedWhileOpen) {
        QApplication::setFont(desktops);
        QCoreApplication::sendPostedEvents(); // each control is told of it by an event of its own
    }
    const QObjectList stack = w.form.canvas().children(); // bottom first
    for (const layout::Label &row : layout::kLabels) {
        if (row.shadedHandle)
            continue;
        auto *label = w.form.findChild<QLabel *>(QLatin1String(row.name));
        QVERIFY(label);
        const QString name = QLatin1String(row.name);
        if (pointSize == 0) {
            QVERIFY2(!label->testAttribute(Qt::WA_SetFont), qPrintable(name));
            continue;
        }
        QCOMPARE(label->font().family(), family);
        QVERIFY2(label->font().pointSizeF() >= layout::kCaptionPointSize, qPrintable(name));
        const auto linesIn = [&](const QFont &font) {
            return QFontMetricsF(font, label)
                .boundingRect(QRectF(label->contentsRect()), Qt::AlignLeft | Qt::TextWordWrap,
                              label->text())
                .translated(label->pos());
        };
        QFont drawnFor = label->font();
        drawnFor.setPointSizeF(layout::kCaptionPointSize);
        const QRectF shown = linesIn(label->font());
        QVERIFY2(shown.height() <= std::max<qreal>(label->height(), linesIn(drawnFor).height()),
                 qPrintable(name + " takes more lines than its place has"));
        for (qsizetype above = stack.indexOf(label) + 1; above < stack.size(); ++above) {
            const auto *control = qobject_cast<QWidget *>(stack[above]);
            if (!control || qobject_cast<const Star *>(control))
                continue;
            QVERIFY2(!shown.intersects(control->geometry()),
                     qPrintable(name + " is hidden under " + control->objectName()));
        }
    }
}

// Read as assistive technology reads it: the surface's children in the accessibility tree.
void WindowTest::everyControlHasAnAccessibleName() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(&form.canvas());
    QVERIFY(surface);
    QStringList names;
    for (int i = 0; i < surface->childCount(); ++i) {
        QAccessibleInterface *control = surface->child(i);
        const QString name = control->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(control->object()->objectName()));
        QCOMPARE(surface->indexOfChild(control), i);
        names << name;
    }
    // Eleven labels, seven text boxes and three buttons; the stars are decoration.
    QCOMPARE(surface->childCount(), 21);
    QVERIFY(!names.contains(QStringLiteral("★")));
    QVERIFY(names.contains(QStringLiteral("定时")));
    QVERIFY(names.contains(QStringLiteral("当前日期：")));
    QCOMPARE(form.controls().timeBox->accessibleName(), QStringLiteral("当前时间"));
    QCOMPARE(form.controls().penWidthBox->accessibleName(), QStringLiteral("画笔宽度"));
}

// The date and weekday are announced by what they show, not by their design captions.
// A screen reader hears the running time when its minute changes; every other change of text
// (typed into the time box, or in any other box) as it comes.
void WindowTest::theTimeIsAnnouncedByMinute_data() {
    QTest::addColumn<QStringList>("change"); // the box, its text before and after
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("announced");
    QTest::newRow("a second") << QStringList{"Text5", "22:51:12", "22:51:13"} << false << false;
    QTest::newRow("a minute") << QStringList{"Text5", "22:51:59", "22:52:00"} << false << true;
    QTest::newRow("an hour") << QStringList{"Text5", "22:59:59", "23:00:00"} << false << true;
    QTest::newRow("typed over") << QStringList{"Text5", "22:51:12", "9"} << false << true;
    QTest::newRow("typed, no colon") << QStringList{"Text5", "9", "95"} << false << true;
    // Focused, the box's description tells the minute.
    QTest::newRow("a minute, focused")
        << QStringList{"Text5", "22:51:59", "22:52:00"} << true << false;
    QTest::newRow("another box") << QStringList{"Text6", "07:00:01", "07:00:02"} << false << true;
    QTest::newRow("another box, focused")
        << QStringList{"Text6", "07:00:01", "07:00:02"} << true << true;
}

void WindowTest::theTimeIsAnnouncedByMinute() {
    QFETCH(QStringList, change);
    QFETCH(bool, focused);
    QFETCH(bool, announced);
    FakeRuntime runtime;
    MainWindow form(runtime);
    auto *target = form.findChild<QLineEdit *>(change[0]);
    QVERIFY(target);
    if (focused) {
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        target->setFocus();
        QVERIFY(target->hasFocus());
    }
    QAccessibleTextUpdateEvent update(target, 0, change[1], change[2]);
    QCOMPARE(passesOn(update), announced);
    QAccessibleEvent focus(target, QAccessible::Focus);
    QVERIFY(passesOn(focus));
    // The time box's description goes out with its text, by the window's own signal.
    QAccessibleEvent description(target, QAccessible::DescriptionChanged);
    QCOMPARE(passesOn(description), change[0] != "Text5");
}

// Screen readers speak a change of the focused control's description: the focused time box's
// names each new minute, from the clock, and is empty otherwise.
void WindowTest::theFocusedTimeBoxDescribesEachNewMinute() {
    testing::StartedWindow w;
    QLineEdit *box = w.controls().timeBox;
    const auto shows = [&w](const char *time) {
        w.runtime.setTime(time);
        w.clockTick();
    };
    shows("22:51:58");
    w.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(box->accessibleDescription(), QString()); // arriving, the whole time is read
    shows("22:51:59");
    QCOMPARE(box->accessibleDescription(), QString());
    shows("22:52:00");
    QCOMPARE(box->accessibleDescription(), QStringLiteral("22:52"));
    QTest::keyClicks(box, "9");
    QCOMPARE(box->accessibleDescription(), QStringLiteral("22:52")); // typed: no news
    shows("22:52:01");
    QCOMPARE(box->accessibleDescription(), QStringLiteral("22:52"));
    shows("22:53:00");
    QCOMPARE(box->accessibleDescription(), QStringLiteral("22:53"));
    w.controls().armButton->setFocus(Qt::TabFocusReason);
    QCOMPARE(box->accessibleDescription(), QString());
    shows("22:54:00"); // not focused: nobody is told
    QCOMPARE(box->accessibleDescription(), QString());
    box->setFocus(Qt::BacktabFocusReason);
    shows("22:55:00");
    QCOMPARE(box->accessibleDescription(), QStringLiteral("22:55"));
}

void WindowTest::aBoxReachedByTheKeyboard_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("selected");
    // The running time would lose a selection at its next second, and a screen reader would say
    // so: it is reached unselected. An empty box would select its nothing and tell a screen
    // reader so before the focus, which left it silent. Other boxes select their text, as text
    // boxes do.
    QTest::newRow("time box, Tab") << "Text5" << int(Qt::TabFocusReason) << false;
    QTest::newRow("time box, Shift+Tab") << "Text5" << int(Qt::BacktabFocusReason) << false;
    QTest::newRow("time box, a shortcut") << "Text5" << int(Qt::ShortcutFocusReason) << false;
    QTest::newRow("green box, Tab") << "Text3" << int(Qt::TabFocusReason) << true;
    QTest::newRow("alarm hour holding 7, Tab") << "Text6" << int(Qt::TabFocusReason) << true;
    QTest::newRow("empty alarm minute, Tab") << "Text7" << int(Qt::TabFocusReason) << false;
    QTest::newRow("empty alarm minute, Shift+Tab")
        << "Text7" << int(Qt::BacktabFocusReason) << false;
}

void WindowTest::aBoxReachedByTheKeyboard() {
    QFETCH(QString, box);
    QFETCH(int, reason);
    QFETCH(bool, selected);
    testing::StartedWindow w;
    w.runtime.setTime("22:51:12");
    w.clockTick();
    w.controls().alarmHourBox->setText("7");
    w.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    auto *target = w.form.findChild<QLineEdit *>(box);
    QVERIFY(target);
    QSignalSpy selection(target, &QLineEdit::selectionChanged);
    target->setFocus(Qt::FocusReason(reason));
    QVERIFY(target->hasFocus());
    QCOMPARE(target->hasSelectedText(), selected);
    QCOMPARE(!selection.isEmpty(), selected); // what a screen reader is told
    w.runtime.setTime("22:51:13");
    w.clockTick();
    QVERIFY(target->hasFocus());
    if (box == "Text5")
        QCOMPARE(target->text(), QStringLiteral("22:51:13"));
}

void WindowTest::labelNamesFollowTheirCaptions() {
    testing::StartedWindow w;
    QLabel *date = w.controls().dateLabel, *weekday = w.controls().weekdayLabel;
    const auto name = [](QLabel *label) {
        return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    };
    QCOMPARE(name(date), QStringLiteral("Label7"));
    QCOMPARE(name(weekday), QStringLiteral("Label8"));
    w.dateTick();
    QCOMPARE(name(date), QStringLiteral("2004年12月16日"));
    QCOMPARE(name(weekday), QStringLiteral("星期：星期四"));
    w.runtime.now = w.runtime.now.addDays(1);
    w.dateTick();
    QCOMPARE(name(date), QStringLiteral("2004年12月17日"));
    QCOMPARE(name(weekday), QStringLiteral("星期：星期五"));
}

// The tests run under LC_ALL=C.UTF-8, where Qt on its own would pick a Japanese face for Han text.
void WindowTest::chineseTextTakesSimplifiedGlyphs() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    for (const char *name : {"Label3(0)", "Command2", "Label1(5)"}) {
        auto *control = form.findChild<QWidget *>(name);
        const QString text = control->property("text").toString();
        QTextLayout layout(text, control->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QString family = layout.glyphRuns().last().rawFont().familyName();
        QVERIFY2(family.endsWith(" SC"), qPrintable(QString("%1: %2").arg(name, family)));
    }
}

void WindowTest::applicationSettings() {
    // Readying the application again piles up no translations.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QVERIFY(installQtTranslations(*app, chinese));
    const auto translators = app->findChildren<QTranslator *>().size();
    QVERIFY(installQtTranslations(*app, chinese));
    prepareApplication(*app);
    QCOMPARE(app->findChildren<QTranslator *>().size(), translators);
    // Closing the welcome box, the only window at that moment, must not end the program.
    QVERIFY(!QApplication::quitOnLastWindowClosed());
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.example.quenlor.Morvanta"));
    // The window's class on X11 follows the application name: the desktop entry's name.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("com.example.quenlor.Morvanta"));
    // People and screen readers are told the program's own name.
    QCOMPARE(QAccessible::queryAccessibleInterface(app)->text(QAccessible::Name),
             QStringLiteral("Morvanta"));
    QVERIFY(!QApplication::windowIcon().isNull());
    // Pointer moves that queue up while the program is busy are each delivered, not merged.
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_CompressHighFrequencyEvents));
}

QTEST_MAIN(WindowTest)
// The date, weekday and time change colour on every frame, without a palette change per frame
// (what their shading exists to avoid: any property that quietly sends them down the plain path,
// a placeholder text or a style sheet, must show here), and what the window holds of them after
// a whole colour cycle is pixel for pixel what it held on the cycle before.
void WindowTest::shadedControlsPaintWithoutAPaletteChangePerFrame() {
    testing::StartedWindow w;
    testing::enlargeToWholeField(w.form);
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    const WindowControls &c = w.controls();
    const QList<QWidget *> shaded{c.timeBox, c.dateLabel, c.weekdayLabel};
    EventCounter paletteChanges(QEvent::PaletteChange), paints(QEvent::Paint);
    for (QWidget *control : shaded) {
        control->installEventFilter(&paletteChanges);
        control->installEventFilter(&paints);
    }
    // The three controls as the window's backing store holds them.
    const auto held = [&] {
        QPaintDevice *store = w.form.backingStore()->paintDevice();
        if (store->devType() != QInternal::Image)
            qFatal("the window's backing store is not an image");
        const QImage &window = *static_cast<QImage *>(store);
        const qreal ratio = window.devicePixelRatio();
        QList<QImage> controls;
        for (QWidget *control : shaded) {
            const QRect area(control->mapTo(&w.form, QPoint(0, 0)), control->size());
            controls << window.copy(
                QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio)
                    .toAlignedRect());
        }
        return controls;
    };
    constexpr int kCycle = 51;
    QList<QList<QImage>> firstCycle;
    for (int frame = 0; frame < 2 * kCycle; ++frame) {
        w.clockTick();
        w.dateTick();
        w.form.repaint();
        const QList<QImage> shown = held();
        if (frame < kCycle)
            firstCycle << shown;
        else
            QVERIFY2(shown == firstCycle[frame - kCycle], qPrintable(QString::number(frame)));
    }
    QVERIFY(firstCycle[0] != firstCycle[1]);
    QVERIFY2(paints.count >= 3 * 2 * kCycle, "the shaded controls were not painted");
    QCOMPARE(paletteChanges.count, 0);
}

void WindowTest::keysOnAFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("clicks");
    for (const char *button : {"Command2", "Command3", "Command4"}) {
        const QString name = QLatin1String(button);
        QTest::addRow("%s: Return", button) << name << int(Qt::Key_Return) << 0 << true;
        QTest::addRow("%s: Enter", button)
            << name << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::addRow("%s: Space", button) << name << int(Qt::Key_Space) << 0 << true;
    }
    QTest::newRow("Ctrl+Return is not Return")
        << "Command2" << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    QTest::newRow("Escape") << "Command2" << int(Qt::Key_Escape) << 0 << false;
    QTest::newRow("a letter") << "Command2" << int(Qt::Key_A) << 0 << false;
}

// Return and Enter click the focused button, as on the desktops people come from.
void WindowTest::keysOnAFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, clicks);
    testing::StartedWindow w;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    auto *target = w.form.findChild<QPushButton *>(button);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    QSignalSpy clicked(target, &QPushButton::clicked);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
}

void WindowTest::aHeldKeyActsOnceOnAFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("repeats");
    for (const char *repeats : testing::kRepeatKinds) {
        QTest::addRow("Return, %s", repeats) << int(Qt::Key_Return) << repeats;
        QTest::addRow("Space, %s", repeats) << int(Qt::Key_Space) << repeats;
        QTest::addRow("F10, %s", repeats) << int(Qt::Key_F10) << repeats;
    }
}

namespace {
// The started window, shown and active, with 定时 holding the focus.
struct FocusedButton : testing::StartedWindow {
    QPushButton *button = controls().armButton;
    bool ready() {
        form.show();
        if (!QTest::qWaitForWindowActive(&form))
            return false;
        button->setFocus();
        return QTest::qWaitFor([&] { return button->hasFocus(); });
    }
};
} // namespace

// Held down on a focused button, a key is one press: it clicks once, or opens the menu once.
void WindowTest::aHeldKeyActsOnceOnAFocusedButton() {
    QFETCH(int, key);
    QFETCH(QString, repeats);
    FocusedButton w;
    QVERIFY(w.ready());
    QSignalSpy clicked(w.button, &QPushButton::clicked);
    auto *openMenu = w.form.findChild<QShortcut *>();
    QVERIFY(openMenu);
    QSignalSpy menuOpened(openMenu, &QShortcut::activated);
    testing::sendKey(w.button, QEvent::KeyPress, key, false, 1000);
    testing::sendRepeats(w.button, key, repeats, 1500, 2000);
    testing::sendKey(w.button, QEvent::KeyRelease, key, false, 2010);
    QCOMPARE(clicked.count() + menuOpened.count(), 1);
    if (QWidget *menu = QApplication::activePopupWidget())
        menu->close();
}

// A virtual keyboard may send its keys with no time (0): each press is a press all the same.
void WindowTest::keysWithoutATimeEachClick() {
    FocusedButton w;
    QVERIFY(w.ready());
    QSignalSpy clicked(w.button, &QPushButton::clicked);
    for (int press = 0; press < 3; ++press) {
        testing::sendKey(w.button, QEvent::KeyPress, Qt::Key_Return, false, 0);
        testing::sendKey(w.button, QEvent::KeyRelease, Qt::Key_Return, false, 0);
    }
    QCOMPARE(clicked.count(), 3);
}

// The boxes keep their own keys: Return in a box clicks nothing.
void WindowTest::returnInABoxClicksNothing() {
    testing::StartedWindow w;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    const WindowControls &c = w.controls();
    QSignalSpy set(c.armButton, &QPushButton::clicked), stop(c.disarmButton, &QPushButton::clicked),
        end(c.endButton, &QPushButton::clicked);
    c.alarmHourBox->setFocus();
    QTRY_VERIFY(c.alarmHourBox->hasFocus());
    QTest::keyClick(c.alarmHourBox, Qt::Key_Return);
    QCOMPARE(set.count() + stop.count() + end.count(), 0);
    QVERIFY(!w.runtime.ended);
}

#include "test_window.moc"
