#include "runtime/unansweredboxnotice.h"

#include "product/product.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using namespace morvanta;

namespace {

// The desktop's notification service, on the session bus of the test's own (dbus-run-session),
// slow to answer: it answers Notify only when told to, and records what it is asked to show and
// to close. It sends the signals of a click when told to.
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
    // A click on notification `id`: the token to activate a window by when the service has one
    // (GNOME Shell 43 sends none), the click, then the notification taken away (reason 2:
    // dismissed by the user).
    void click(uint id, const QString &activationToken = {}) {
        if (!activationToken.isEmpty())
            signal("ActivationToken") << id << activationToken;
        signal("ActionInvoked") << id << QStringLiteral("default");
        signal("NotificationClosed") << id << uint(2);
        for (const QDBusMessage &message : std::as_const(signals_))
            bus_.send(message);
        signals_.clear();
    }

    QList<QDBusMessage> asked;
    QList<QDBusMessage> waiting;
    QList<uint> closed;

public slots:
    uint Notify(const QString &, uint, const QString &, const QString &, const QString &,
                const QStringList &, const QVariantMap &, int, const QDBusMessage &message) {
        message.setDelayedReply(true);
        asked.append(message);
        waiting.append(message);
        return 0;
    }
    void CloseNotification(uint id) { closed.append(id); }

private:
    QDBusMessage &signal(const char *name) {
        signals_.append(QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                   QStringLiteral("org.freedesktop.Notifications"),
                                                   QLatin1String(name)));
        return signals_.last();
    }

    QDBusConnection bus_;
    QList<QDBusMessage> signals_;
};

// A reminder standing unanswered behind another window, watched by its notice; it counts the
// times the box is shown.
struct BoxLeftBehind : QObject {
    QWidget elsewhere;
    QMessageBox *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("提示"),
                                       QStringLiteral("您预订的时间到拉！"));
    int showings = 0;
    BoxLeftBehind() {
        new UnansweredBoxNotice(box);
        box->installEventFilter(this);
    }
    ~BoxLeftBehind() override { delete box; }
    bool eventFilter(QObject *, QEvent *event) override {
        showings += event->type() == QEvent::Show;
        return false;
    }
    bool leaveBehind() {
        box->show();
        if (!QTest::qWaitForWindowExposed(box))
            return false;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        return QTest::qWaitFor([this] { return !box->isActiveWindow(); });
    }
};

} // namespace

// What the desktop's notifications show of a reminder left behind another window (on Wayland),
// here against a notification service of the test's own.
class NoticeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void aNotificationShowsTheProgramsIconAndPlaysTheAlarmSound();
    void aClickWithATokenActivatesTheBoxByIt();
    void aClickWithoutATokenShowsTheBoxAfresh();
    void aNotificationShownAfterTheBoxWasAnsweredIsClosed();

private:
    std::unique_ptr<SlowNotifications> service_;
};

void NoticeTest::initTestCase() {
    const QDBusConnection serviceBus = QDBusConnection::connectToBus(
        QDBusConnection::SessionBus, QStringLiteral("notification service"));
    QVERIFY2(serviceBus.isConnected(), "no session bus: run under dbus-run-session");
    service_ = std::make_unique<SlowNotifications>(serviceBus);
    QVERIFY(service_->serve());
}

void NoticeTest::init() {
    service_->asked.clear();
    service_->waiting.clear();
    service_->closed.clear();
}

// Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout).
void NoticeTest::aNotificationShowsTheProgramsIconAndPlaysTheAlarmSound() {
    BoxLeftBehind left;
    QVERIFY(left.leaveBehind());
    QTRY_COMPARE_WITH_TIMEOUT(service_->asked.size(), 1, 5000);
    const QList<QVariant> notify = service_->asked.first().arguments();
    QCOMPARE(notify.value(0).toString(), QStringLiteral("Morvanta"));
    // The icon by the name the desktop entry gives it; an empty one shows as an error icon.
    QCOMPARE(notify.value(2).toString(), QLatin1String(product::kAppId));
    QCOMPARE(notify.value(3).toString(), QStringLiteral("提示"));
    QCOMPARE(notify.value(4).toString(), QStringLiteral("您预订的时间到拉！"));
    const QVariantMap hints = qdbus_cast<QVariantMap>(notify.value(6));
    QCOMPARE(hints.value(QStringLiteral("desktop-entry")).toString(),
             QLatin1String(product::kAppId));
    // GNOME plays a sound with a notification only when the notification names one.
    QCOMPARE(hints.value(QStringLiteral("sound-name")).toString(),
             QStringLiteral("alarm-clock-elapsed"));
}

// The service's token (mako sends one) goes where Qt's Wayland client takes it from when the box
// asks to be activated: the desktop then gives the box the keyboard where it stands.
void NoticeTest::aClickWithATokenActivatesTheBoxByIt() {
    BoxLeftBehind left;
    QVERIFY(left.leaveBehind());
    QTRY_COMPARE_WITH_TIMEOUT(service_->waiting.size(), 1, 5000);
    service_->answer(5);
    qunsetenv("XDG_ACTIVATION_TOKEN");
    service_->click(5, QStringLiteral("token-5"));
    QTRY_VERIFY_WITH_TIMEOUT(left.box->isActiveWindow(), 5000);
    QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("token-5"));
    QCOMPARE(left.showings, 1);
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

// Without a token (GNOME Shell 43) a request to be activated is not even sent on Wayland: the box
// is shown afresh, and a new window opens on top with the keyboard. Should the desktop keep the
// keyboard elsewhere even so, the notification comes back once the focus has settled: the box is
// never left without a trace.
void NoticeTest::aClickWithoutATokenShowsTheBoxAfresh() {
    BoxLeftBehind left;
    QVERIFY(left.leaveBehind());
    QTRY_COMPARE_WITH_TIMEOUT(service_->waiting.size(), 1, 5000);
    service_->answer(7);
    service_->click(7);
    QTRY_COMPARE_WITH_TIMEOUT(left.showings, 2, 5000);
    QVERIFY(left.box->isVisible());
    QApplication::setActiveWindow(&left.elsewhere);
    QTRY_COMPARE_WITH_TIMEOUT(service_->asked.size(), 2, 5000);
}

void NoticeTest::aNotificationShownAfterTheBoxWasAnsweredIsClosed() {
    auto left = std::make_unique<BoxLeftBehind>();
    QVERIFY(left->leaveBehind());
    // A second after the box lost the keyboard, the notice asks for a notification.
    QTRY_COMPARE_WITH_TIMEOUT(service_->waiting.size(), 1, 5000);
    left.reset();
    service_->answer(42);
    QTRY_COMPARE_WITH_TIMEOUT(service_->closed, QList<uint>{42}, 5000);
}

QTEST_MAIN(NoticeTest)
#include "test_notice.moc"
