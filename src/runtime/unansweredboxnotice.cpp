#include "unansweredboxnotice.h"

#include "product/maker.h"
#include "product/product.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <utility>

namespace morvanta {

namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";
constexpr char kInterface[] = "org.freedesktop.Notifications";
constexpr int kSettlingMs = 1000;
// The click on the notification itself.
constexpr char kDefaultAction[] = "default";
// Critical: the desktop keeps it until it is answered or withdrawn.
constexpr uchar kCritical = 2;
constexpr int kNeverExpires = 0;
// The sound theme's name for an alarm going off: the desktop plays it with the notification.
constexpr char kAlarmSound[] = "alarm-clock-elapsed";

QDBusMessage call(const char *method) {
    return QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                          QLatin1String(kInterface), QLatin1String(method));
}

void closeNotification(uint id) {
    QDBusMessage close = call("CloseNotification");
    close << id;
    QDBusConnection::sessionBus().send(close);
}

} // namespace

void UnansweredBoxNotice::watch(QMessageBox *box) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        new UnansweredBoxNotice(box);
}

UnansweredBoxNotice::UnansweredBoxNotice(QMessageBox *box) : QObject(box), box_(box) {
    settling_.setSingleShot(true);
    settling_.setInterval(kSettlingMs);
    connect(&settling_, &QTimer::timeout, this, &UnansweredBoxNotice::notifyIfStillUnseen);
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                QStringLiteral("ActivationToken"), this, SLOT(activationToken(uint, QString)));
    bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                QStringLiteral("NotificationClosed"), this, SLOT(notificationClosed(uint, uint)));
    box->installEventFilter(this);
}

UnansweredBoxNotice::~UnansweredBoxNotice() {
    withdraw();
}

bool UnansweredBoxNotice::eventFilter(QObject *watched, QEvent *event) {
    if (watched == box_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowDeactivate:
            settling_.start();
            break;
        case QEvent::WindowActivate:
        case QEvent::Hide:
            settling_.stop();
            withdraw();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void UnansweredBoxNotice::notifyIfStillUnseen() {
    if (!box_->isVisible() || box_->isActiveWindow() || shownId_ || asking_)
        return;
    QDBusMessage notify = call("Notify");
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(kCritical)},
                            {QStringLiteral("desktop-entry"), QLatin1String(product::kAppId)},
                            {QStringLiteral("sound-name"), QLatin1String(kAlarmSound)}};
    // The icon by the name the desktop entry gives it.
    notify << QLatin1String(product::kName) << uint(0) << QLatin1String(product::kAppId)
           << box_->windowTitle() << box_->text()
           << QStringList{QLatin1String(kDefaultAction), maker::openNotificationAction()} << hints
           << kNeverExpires;
    asking_ = true;
    withdrawnWhileAsking_ = false;
    // The answer may come after the box has gone (answered, and this notice with it): the
    // watcher outlives both, so that a notification shown for a box already answered is
    // closed at once rather than left standing.
    auto *answer = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(notify),
                                               QCoreApplication::instance());
    const QPointer<UnansweredBoxNotice> notice(this);
    connect(answer, &QDBusPendingCallWatcher::finished, answer,
            [notice](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                if (!notice) {
                    if (!reply.isError())
                        closeNotification(reply.value());
                    return;
                }
                notice->asking_ = false;
                if (reply.isError())
                    return; // no notification service: the box is all there is
                notice->shownId_ = reply.value();
                if (notice->withdrawnWhileAsking_)
                    notice->withdraw();
            });
}

void UnansweredBoxNotice::withdraw() {
    if (asking_)
        withdrawnWhileAsking_ = true;
    if (!shownId_)
        return;
    closeNotification(shownId_);
    shownId_ = 0;
}

void UnansweredBoxNotice::activationToken(uint id, const QString &token) {
    if (id == shownId_)
        activationToken_ = token;
}

void UnansweredBoxNotice::actionInvoked(uint id, const QString &action) {
    if (id != shownId_ || action != QLatin1String(kDefaultAction))
        return;
    if (!activationToken_.isEmpty()) {
        // With the service's token the desktop gives the box the keyboard (Qt's Wayland client
        // hands the token on from this variable).
        qputenv("XDG_ACTIVATION_TOKEN", std::exchange(activationToken_, QString()).toUtf8());
        box_->raise();
        box_->activateWindow();
    } else {
        // Without one (GNOME 43 sends none) a request to be activated is not even sent; a window
        // newly shown, though, opens on top with the keyboard, as the box did the first time.
        box_->hide();
        box_->show();
    }
    // The service takes a clicked notification away. Should the box still be out of sight once
    // the focus has settled, the notification comes back: the box is never left without a trace.
    settling_.start();
}

void UnansweredBoxNotice::notificationClosed(uint id, uint) {
    // Dismissed by the user, or withdrawn: it comes again when the box next loses the keyboard
    // (or, after a click that did not bring the box, once the focus has settled).
    if (id == shownId_) {
        shownId_ = 0;
        activationToken_.clear();
    }
}

} // namespace morvanta
