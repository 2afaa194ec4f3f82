/*
 * Checks that a description is sent as a D-Bus signal only once a connection named "a11y" is open.
 * One test expects a refusal without it; the other opens it and sends. The signal comes back
 * through the session bus to a second connection, whose slot stores it for comparison.
 */
#include "window/spokendescription.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLineEdit>
#include <QtTest>

using namespace morvanta;

// A description told on the accessibility bus, as a screen reader receives it. The test stands in
// for Qt's bridge: the bus is this test's private session bus, opened under the bridge's
// connection name.
class SpokenDescriptionTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs these in declaration order, so this one comes before the other opens the
    // connection.
    void nobodyIsToldWithoutTheBus();
    void theDescriptionGoesOutWithItsText();

    // Qt Test skips slots that take parameters, so this one serves only as the signal's receiver.
    void record(const QDBusMessage &change) { heard_.append(change); }

private:
    QList<QDBusMessage> heard_;
};

void SpokenDescriptionTest::nobodyIsToldWithoutTheBus() {
    QLineEdit box;
    QVERIFY(!tellDescription(&box, QStringLiteral("22:52")));
}

void SpokenDescriptionTest::theDescriptionGoesOutWithItsText() {
    QLineEdit box;
    QDBusConnection listener = QDBusConnection::sessionBus();
    QVERIFY(listener.isConnected());
    // Subscribed before anything is told, as the bus does not replay earlier signals.
    QVERIFY(listener.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                             QStringLiteral("PropertyChange"), this, SLOT(record(QDBusMessage))));
    const QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("a11y"));
    QVERIFY(bus.isConnected());
    QVERIFY(tellDescription(&box, QStringLiteral("22:52")));
    // Delivery needs the event loop, which this runs while it waits.
    QTRY_COMPARE(heard_.size(), 1);
    const QDBusMessage change = heard_.first();
    QCOMPARE(change.path(), QStringLiteral("/org/a11y/atspi/accessible/") +
                                QString::number(QAccessible::uniqueId(
                                    QAccessible::queryAccessibleInterface(&box))));
    // A mismatch ends the test here, before the arguments are indexed and unpacked.
    QCOMPARE(change.signature(), QStringLiteral("siiv(so)"));
    const QVariantList args = change.arguments();
    QCOMPARE(args[0].toString(), QStringLiteral("accessible-description"));
    QCOMPARE(args[1].toInt(), 0);
    QCOMPARE(args[2].toInt(), 0);
    QCOMPARE(args[3].value<QDBusVariant>().variant().toString(), QStringLiteral("22:52"));
    QString service;
    QDBusObjectPath application;
    const QDBusArgument sender = args[4].value<QDBusArgument>();
    sender.beginStructure();
    sender >> service >> application;
    sender.endStructure();
    // The sender named must be the "a11y" connection, not the listener's.
    QCOMPARE(service, bus.baseService());
    QCOMPARE(application.path(), QStringLiteral("/org/a11y/atspi/accessible/root"));
    QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
}

QTEST_MAIN(SpokenDescriptionTest)
#include "test_spokendescription.moc"
