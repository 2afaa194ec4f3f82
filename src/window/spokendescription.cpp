#include "spokendescription.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace morvanta {

namespace {

// Where the accessibility bus's objects of a program live, as Qt's bridge names them.
constexpr char kObjects[] = "/org/a11y/atspi/accessible/";

QString objectPath(const QString &name) {
    return QLatin1String(kObjects) + name;
}

} // namespace

bool tellDescription(QObject *object, const QString &description) {
    // The connection Qt's bridge opens to the accessibility bus goes by this name; where there is
    // none, nobody listens.
    const QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    if (!bus.isConnected() || !accessible)
        return false;
    const QString path = objectPath(QString::number(QAccessible::uniqueId(accessible)));
    QDBusMessage change = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(objectPath(QStringLiteral("root")));
    application.endStructure();
    change << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(description)) << QVariant::fromValue(application);
    return bus.send(change);
}

} // namespace morvanta
