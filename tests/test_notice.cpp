#include "runtime/unansweredboxnotice.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMessageBox>
#include <QTest>

using namespace morvanta;

namespace {

// The desktop's notification service, on the session bus of the test's own (dbus-run-session),
// slow to answer: it answers Notify only when told to, and records what it is asked to close.
class SlowNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit SlowNotifications(const QDBusConnection &bus) : bus_(bus) {}
    bool serve() {
        return bus_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                   QDBusConnection::ExportAllSlots) &&
               bus_.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    // Answers the oldest Notify still waiting: it was shown with this id.
    void answer(uint id) { bus_.send(waiting.takeFirst().createReply(QVariant::fromValue(id))); }

    QList<QDBusMessage> waiting;
    QList<uint> closed;

public slots:
    uint Notify(const QString &, uint, const QString &, const QString &, const QString &,
                const QStringList &, const QVariantMap &, int, const QDBusMessage &message) {
        message.setDelayedReply(true);
        waiting.append(message);
        return 0;
    }
    void CloseNotification(uint id) { closed.append(id); }

private:
    QDBusConnection bus_;
};

} // namespace

// What the desktop's notifications show of a reminder left behind another window (on Wayland),
// here against a notification service of the test's own.
class NoticeTest : public QObject {
    Q_OBJECT
private slots:
    void aNotificationShownAfterTheBoxWasAnsweredIsClosed();
};

// The box answered while the service still works on showing its notification: once the service
// answers, that notification is closed, not left standing for a reminder already gone.
void NoticeTest::aNotificationShownAfterTheBoxWasAnsweredIsClosed() {
    const QDBusConnection serviceBus = QDBusConnection::connectToBus(
        QDBusConnection::SessionBus, QStringLiteral("notification service"));
    QVERIFY2(serviceBus.isConnected(), "no session bus: run under dbus-run-session");
    SlowNotifications service(serviceBus);
    QVERIFY(service.serve());

    QWidget elsewhere;
    auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("提示"),
                                QStringLiteral("您预订的时间到拉！"));
    new UnansweredBoxNotice(box);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    QTRY_VERIFY(!box->isActiveWindow());
    // A second after the box lost the keyboard, the notice asks for a notification.
    QTRY_COMPARE_WITH_TIMEOUT(service.waiting.size(), 1, 5000);
    delete box;
    service.answer(42);
    QTRY_COMPARE_WITH_TIMEOUT(service.closed, QList<uint>{42}, 5000);
}

QTEST_MAIN(NoticeTest)
#include "test_notice.moc"
