/*
 * Triggers the form's information actions by object name and checks what the fake runtime
 * recorded: boxes with their style, title and text, and the number of beeps. The items' expected
 * titles and text patterns come from a data table that one test body runs through, while the two
 * telephone entries are also compared with each other. The last test opens an information box and
 * then ticks the star and clock timers by hand, to show that the animation, the clock display and
 * the alarm still work afterwards.
 */
#include "stars/starborder.h"
#include "support/startedwindow.h"
#include "widgets/shadedlineedit.h"
#include "window/mainwindow.h"
#include "window/timer.h"

#include <QAction>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace morvanta;
using testing::FakeRuntime;

class InfoTest : public QObject {
    Q_OBJECT
private slots:
    void eachItemOpensOneBox_data();
    void eachItemOpensOneBox();
    void twoDifferentTelephoneNumbers();
    void everythingGoesOnAfterABox();
};

void InfoTest::eachItemOpensOneBox_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textPattern");
    QTest::newRow("xlt: second telephone, titled 电话") << "xlt"
                                                        << "电话"
                                                        << "^0000-\\d{8}$";
    QTest::newRow("dh: telephone") << "dh"
                                   << "电话"
                                   << "^0000-\\d{8}$";
    // Without ^ and $ the pattern matches anywhere in the text, so just the postcode part of the
    // address is pinned down.
    QTest::newRow("tx: postal address with postcode") << "tx"
                                                      << "通信"
                                                      << "邮编 \\d{6}";
    QTest::newRow("web: web address, titled by the site's name")
        << "web"
        << "Quenlor 软件小站"
        << "^https://[a-z.]*example\\.com/$";
    QTest::newRow("zhuyi: the note on entering the alarm time")
        << "zhuyi"
        << "注意"
        << "^定时时间请用24时记时法，如下午3：01，必须写成15：01，不能是3：01，另外也不能是15：1，"
           "毕竟时，分必须是两位。$";
}

void InfoTest::eachItemOpensOneBox() {
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QString, textPattern);
    testing::StartedWindow w;
    FakeRuntime &runtime = w.runtime;
    // findChild goes by object name, so the row's item must be spelt exactly as the action is
    // named.
    w.form.findChild<QAction *>(item)->trigger();
    QCOMPARE(runtime.boxes.size(), 1);
    QCOMPARE(runtime.boxes[0].style, BoxStyle::Warning);
    QCOMPARE(runtime.boxes[0].title, title);
    QVERIFY2(QRegularExpression(textPattern).match(runtime.boxes[0].prompt).hasMatch(),
             qPrintable(runtime.boxes[0].prompt));
    QCOMPARE(runtime.beeps, 0);
}

void InfoTest::twoDifferentTelephoneNumbers() {
    FakeRuntime runtime;
    MainWindow form(runtime);
    QStringList texts;
    // Both items fit the same pattern in the table above, so this comparison is what tells the two
    // numbers apart.
    for (const char *item : {"xlt", "dh"}) {
        form.findChild<QAction *>(item)->trigger();
        texts << runtime.boxes.last().prompt;
    }
    QVERIFY(texts[0] != texts[1]); // two different numbers
}

void InfoTest::everythingGoesOnAfterABox() {
    testing::StartedWindow w;
    FakeRuntime &runtime = w.runtime;
    MainWindow &form = w.form;
    // The alarm is set for 9:00 before the information box opens, and must still ring after it.
    w.setAlarm("9", "0");
    const std::int16_t tick = form.starBorder().tick();
    form.findChild<QAction *>("zhuyi")->trigger();

    form.controls().starTimer->tickNow();
    // tick + 1 is computed as int, and QCOMPARE wants both sides of one type, hence the cast back.
    QCOMPARE(form.starBorder().tick(), std::int16_t(tick + 1));
    // The fake clock has to reach the alarm's minute before the tick, as the handler that runs in
    // tickNow shows the time and rings.
    runtime.setTime("09:00:00");
    form.controls().clockTimer->tickNow();
    QCOMPARE(form.controls().timeBox->text(), QStringLiteral("09:00:00"));
    // The information box is already in the list, so the reminder is the last one, and the single
    // beep belongs to it.
    QCOMPARE(runtime.boxes.last().title, QStringLiteral("Quenlor Velmadri 2004向您提示"));
    QCOMPARE(runtime.beeps, 1);
    QVERIFY(!form.hasEnded());
}

QTEST_MAIN(InfoTest)
#include "test_info.moc"
