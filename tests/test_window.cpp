#include "drawing/canvas.h"
#include "runtime/timer.h"
#include "support/fakeruntime.h"
#include "window/application.h"
#include "window/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

using namespace morvanta;
using testing::FakeRuntime;

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void caption();
    void controlsStandWhereTheDescriptionPutsThem_data();
    void controlsStandWhereTheDescriptionPutsThem();
    void textBoxesStartWithTheirTexts();
    void labelColours();
    void starsFrameTheField();
    void timers_data();
    void timers();
    void menuItemsInOrder();
    void tabOrderAndFirstFocus();
    void clientAreaAtFirstShowing();
    void resizingMovesNothing();
    void boxesAndButtonsLieAboveLabels();
    void everyControlHasAnAccessibleName();
    void chineseTextTakesSimplifiedGlyphs();
    void applicationSettings();
};

void WindowTest::caption() {
    FakeRuntime runtime;
    Form1 form(runtime);
    QCOMPARE(form.windowTitle(), QStringLiteral("Quenlor软件开发‖Morvanta‖0P.1214.1版"));
}

void WindowTest::controlsStandWhereTheDescriptionPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("caption");
    // Twips divided by 15.
    QTest::newRow("Text1") << "Text1" << QRect(32, 64, 89, 33) << "10";
    QTest::newRow("Text4") << "Text4" << QRect(384, 72, 65, 25) << "255";
    QTest::newRow("Text5") << "Text5" << QRect(144, 440, 145, 33) << "";
    QTest::newRow("Text7") << "Text7" << QRect(264, 496, 65, 25) << "";
    QTest::newRow("Command2") << "Command2" << QRect(48, 544, 97, 41) << "定时";
    QTest::newRow("Command3") << "Command3" << QRect(200, 552, 105, 33) << "停止";
    QTest::newRow("Command4") << "Command4" << QRect(344, 552, 129, 33) << "结束";
    QTest::newRow("pen-width caption")
        << "Label1(30)" << QRect(24, 32, 121, 33) << "画笔宽度（width）：";
    QTest::newRow("palette caption")
        << "Label2" << QRect(192, 32, 289, 57) << "调色板（ForeColor）¤请分别输入0-255数据☆：";
    QTest::newRow("right drawing-area label") << "Label3(1)" << QRect(880, 128, 89, 41) << "画图区";
    QTest::newRow("date before the first tick") << "Label7" << QRect(144, 384, 169, 33) << "Label7";
    QTest::newRow("weekday before the first tick")
        << "Label8" << QRect(344, 384, 105, 33) << "Label8";
    QTest::newRow("minute label") << "Label9(1)" << QRect(344, 504, 33, 25) << "分";
}

void WindowTest::controlsStandWhereTheDescriptionPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);
    FakeRuntime runtime;
    Form1 form(runtime);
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

void WindowTest::textBoxesStartWithTheirTexts() {
    FakeRuntime runtime;
    Form1 form(runtime);
    const QStringList texts = {"10", "0", "255", "255", "", "", ""};
    for (int n = 1; n <= 7; ++n) {
        QCOMPARE(form.text(n)->objectName(), QStringLiteral("Text%1").arg(n));
        QCOMPARE(form.text(n)->text(), texts[n - 1]);
    }
}

void WindowTest::labelColours() {
    FakeRuntime runtime;
    Form1 form(runtime);
    auto *caption = form.findChild<QLabel *>("Label6");
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(caption->palette().color(QPalette::Window), QColor(255, 192, 255));
    QVERIFY(caption->autoFillBackground());
    // The date and weekday keep the default label colours until the first date tick.
    auto *date = form.findChild<QLabel *>("Label7");
    QCOMPARE(date->palette().color(QPalette::Window), QLabel().palette().color(QPalette::Window));
    QCOMPARE(form.canvas().foreColour(), 0x0080FF80u);
}

void WindowTest::starsFrameTheField() {
    FakeRuntime runtime;
    Form1 form(runtime);
    const QRect field(0, 0, 1024, 744);
    for (int i = 0; i < 30; ++i) {
        QLabel *star = form.star(i);
        QCOMPARE(star->objectName(), QStringLiteral("Label1(%1)").arg(i));
        QCOMPARE(star->text(), QStringLiteral("★"));
        QCOMPARE(star->font().pointSize(), 18);
        QCOMPARE(star->font().families().first(), QStringLiteral("宋体"));
        QVERIFY(star->font().families().contains("Noto Serif CJK SC"));
        QVERIFY(!star->autoFillBackground());
        QVERIFY(star->width() > 0 && star->height() > 0); // sized to its glyph
        QVERIFY2(field.contains(star->geometry().topLeft()), qPrintable(star->objectName()));
        QCOMPARE(star->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
    QCOMPARE(form.star(8)->pos(), QPoint(24, 560));
    QCOMPARE(form.star(27)->pos(), QPoint(173, 16)); // 2599 twips
    QCOMPARE(form.star(20)->pos(), QPoint(1000, 200));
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
    Form1 form(runtime);
    Timer *timer = form.timer(name);
    QVERIFY(timer);
    QCOMPARE(timer->designInterval(), design);
    QCOMPARE(timer->interval(), interval);
    QVERIFY(!timer->isActive());
    form.startTimers();
    QVERIFY(timer->isActive());
}

void WindowTest::menuItemsInOrder() {
    FakeRuntime runtime;
    Form1 form(runtime);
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
    Form1 form(runtime);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), form.text(4));
    const QStringList order = {"Text3",    "Text2",    "Text1",    "Text5", "Text6",
                               "Command2", "Command3", "Command4", "Text7", "Text4"};
    for (const QString &next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void WindowTest::clientAreaAtFirstShowing() {
    FakeRuntime runtime;
    Form1 form(runtime);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.canvas().size(), QSize(479, 357));
    QCOMPARE(form.canvas().y(), form.menuBar()->height());
    // What the first showing leaves out: the lower outline and the date, time and alarm rows.
    QVERIFY(!form.canvas().rect().contains(form.findChild<QWidget *>("Label6")->pos()));
    QVERIFY(form.canvas().rect().contains(form.star(24)->geometry()));
}

void WindowTest::resizingMovesNothing() {
    FakeRuntime runtime;
    Form1 form(runtime);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QMap<QString, QRect> before;
    for (QWidget *control : form.canvas().findChildren<QWidget *>())
        before[control->objectName()] = control->geometry();
    form.resize(1024, 744 + form.menuBar()->height());
    QTRY_COMPARE(form.canvas().size(), QSize(1024, 744));
    for (QWidget *control : form.canvas().findChildren<QWidget *>())
        QCOMPARE(control->geometry(), before[control->objectName()]);
    form.resize(200, 150);
    for (QWidget *control : form.canvas().findChildren<QWidget *>())
        QCOMPARE(control->geometry(), before[control->objectName()]);
}

void WindowTest::boxesAndButtonsLieAboveLabels() {
    FakeRuntime runtime;
    Form1 form(runtime);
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

void WindowTest::everyControlHasAnAccessibleName() {
    FakeRuntime runtime;
    Form1 form(runtime);
    for (QWidget *control : form.canvas().findChildren<QWidget *>()) {
        if (control->objectName().isEmpty())
            continue; // a control's own inner parts
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(form.text(5)->accessibleName(), QStringLiteral("当前时间"));
    QCOMPARE(form.text(1)->accessibleName(), QStringLiteral("画笔宽度"));
}

// The tests run under LC_ALL=C.UTF-8, where Qt on its own would pick a Japanese face for Han text.
void WindowTest::chineseTextTakesSimplifiedGlyphs() {
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    prepareApplication(*app);
    FakeRuntime runtime;
    Form1 form(runtime);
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
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    prepareApplication(*app);
    // Closing the welcome box, the only window at that moment, must not end the program.
    QVERIFY(!QApplication::quitOnLastWindowClosed());
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.example.quenlor.Morvanta"));
    QVERIFY(!QApplication::windowIcon().isNull());
}

QTEST_MAIN(WindowTest)
#include "test_window.moc"
