#include "app/application.h"
#include "runtime/controls.h"
#include "runtime/qtruntime.h"
#include "runtime/timer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace morvanta;

namespace {
// Counts the palette and text changes a control receives.
class ChangeCounter : public QObject {
public:
    int changes = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::PaletteChange)
            ++changes;
        return false;
    }
};
} // namespace

class RuntimeTest : public QObject {
    Q_OBJECT
private slots:
    void boxStyles_data();
    void boxStyles();
    void boxAnswers();
    void qtTextsFollowTheLocale();
    void timerGranularity_data();
    void timerGranularity();
    void timerDeliversTicks();
    void settingTheShownValueChangesNothing();
    void backColourOfLabelsAndTextBoxes();
    void realClockFormat();
};

void RuntimeTest::boxStyles_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::newRow("1: OK and Cancel, no icon")
        << kStyleOkCancel << int(QMessageBox::NoIcon) << int(QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("48: OK with the exclamation icon")
        << kStyleOkExclamation << int(QMessageBox::Warning) << int(QMessageBox::Ok);
}

void RuntimeTest::boxStyles() {
    QFETCH(int, style);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QWidget window;
    const auto box = makeMessageBox(QStringLiteral("您预订的时间到拉！"), style,
                                    QStringLiteral("标题"), &window);
    QCOMPARE(box->windowTitle(), QStringLiteral("标题"));
    QCOMPARE(box->text(), QStringLiteral("您预订的时间到拉！"));
    QCOMPARE(int(box->icon()), icon);
    QCOMPARE(int(box->standardButtons()), buttons);
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
    QCOMPARE(box->parentWidget(), &window);
}

void RuntimeTest::boxAnswers() {
    const auto box = makeMessageBox("", kStyleOkCancel, "", nullptr);
    box->button(QMessageBox::Cancel)->click();
    QCOMPARE(answerFor(*box), kAnswerCancel);
    box->button(QMessageBox::Ok)->click();
    QCOMPARE(answerFor(*box), kAnswerOk);
}

void RuntimeTest::qtTextsFollowTheLocale() {
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    QVERIFY(installQtTranslations(*app, QLocale(QLocale::Chinese, QLocale::China)));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
}

void RuntimeTest::timerGranularity_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("interval");
    QTest::newRow("1 ms runs at the granularity") << 1 << kTimerGranularityMs;
    QTest::newRow("granularity itself") << kTimerGranularityMs << kTimerGranularityMs;
    QTest::newRow("400 ms honoured") << 400 << 400;
}

void RuntimeTest::timerGranularity() {
    QFETCH(int, design);
    QFETCH(int, interval);
    Timer timer(design, nullptr);
    QCOMPARE(timer.designInterval(), design);
    QCOMPARE(timer.interval(), interval);
    QVERIFY(!timer.isActive());
}

void RuntimeTest::timerDeliversTicks() {
    Timer timer(1, nullptr);
    QSignalSpy ticks(&timer, &Timer::ticked);
    timer.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 5000);
    timer.stop();
    QVERIFY(!timer.isActive());
}

void RuntimeTest::settingTheShownValueChangesNothing() {
    QLabel label(QStringLiteral("Label7"));
    ChangeCounter counter;
    label.installEventFilter(&counter);
    setBackColour(&label, 0x00FFFF0A);
    setBackColour(&label, 0x00FFFF0A);
    setForeColour(&label, 0x00FF0000);
    setForeColour(&label, 0x00FF0000);
    QCOMPARE(counter.changes, 2);

    QLineEdit box;
    setText(&box, QStringLiteral("07:30:00"));
    box.setCursorPosition(2);
    setText(&box, QStringLiteral("07:30:00"));
    QCOMPARE(box.cursorPosition(), 2); // not set again, so the cursor stays put
}

void RuntimeTest::backColourOfLabelsAndTextBoxes() {
    QLabel label;
    setBackColour(&label, 0x0064FF0A);
    QVERIFY(label.autoFillBackground());
    QCOMPARE(label.palette().color(QPalette::Window), QColor(10, 255, 100));
    QLineEdit box;
    setBackColour(&box, 0x00329B0A);
    QCOMPARE(box.palette().color(QPalette::Base), QColor(10, 155, 50));
    setForeColour(&box, 0x000000FF);
    QCOMPARE(box.palette().color(QPalette::Text), QColor(255, 0, 0));
}

void RuntimeTest::realClockFormat() {
    QtRuntime runtime;
    const QString time = runtime.rtcGetTimeBstr();
    QVERIFY2(QTime::fromString(time, QStringLiteral("HH:mm:ss")).isValid(), qPrintable(time));
    QCOMPARE(time.size(), 8);
    QVERIFY(runtime.rtcGetDateVar().isValid());
}

QTEST_MAIN(RuntimeTest)
#include "test_runtime.moc"
