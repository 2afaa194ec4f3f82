#include "application.h"

#include "product/product.h"

#include <QAccessibleApplication>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace morvanta {

namespace {

// Screen readers announce the program by its application name, which is the application id here
// (for the window's class): tell them the name people know instead. (Setting a display name would
// do it too, but Qt would add that name to every window title.)
class NamedApplication : public QAccessibleApplication {
public:
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? QString::fromUtf8(product::kName)
                                         : QAccessibleApplication::text(kind);
    }
};

QAccessibleInterface *namedApplication(const QString &, QObject *object) {
    return object == QCoreApplication::instance() ? new NamedApplication : nullptr;
}

} // namespace

QString missingDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").split(';').first().split(':').first();
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.isEmpty() && !x11 && !wayland)
        return QStringLiteral("no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                              "both unset)");
    if (platform == "xcb" && !x11)
        return QStringLiteral("no X display to open the window on (DISPLAY is unset)");
    if (platform.startsWith("wayland") && !wayland)
        return QStringLiteral("no Wayland display to open the window on (WAYLAND_DISPLAY is "
                              "unset)");
    return {};
}

void choosePlatformDefaults() {
    // The clock's colours change 62 times a second, in three small controls. Through shared
    // memory every such frame costs a round trip to the X server to learn that the segment is
    // free again; sent over the socket, the few kilobytes need none. A third less CPU while
    // the program animates. The user's own setting wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Docks and task bars match a window to its desktop entry (and so to its name and icon) by
    // the window's class, WM_CLASS on X11: both its parts are the application id, as the app id
    // is on Wayland. The instance part comes from here, the class part from the application name.
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", product::kAppId);
}

bool installQtTranslations(QApplication &app, const QLocale &locale) {
    // Once is enough: a second set of the same translations would only be searched in vain.
    const QString name = QStringLiteral("qtbase_") + locale.name();
    if (app.findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly))
        return true;
    auto translator = std::make_unique<QTranslator>();
    translator->setObjectName(name);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QApplication::installTranslator(translator.get());
    translator.release()->setParent(&app); // the application keeps it for the whole run
    return true;
}

void prepareApplication(QApplication &app) {
    QApplication::setApplicationName(QLatin1String(product::kAppId));
    QAccessible::installFactory(namedApplication);
    QApplication::setApplicationVersion(QLatin1String(product::kVersion));
    // The desktop entry's name: the desktop finds the icon and the name by it.
    QApplication::setDesktopFileName(QLatin1String(product::kAppId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/morvanta.svg")));
    // Closing the welcome box (then the only window) must not end the program; the window's
    // own close ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    // Every move of the pointer is a dot on the drawing pad, but Qt's X11 platform merges the
    // moves that queue up while the program is busy: a stall of a tenth of a second (the first
    // dot making the drawing, a busy machine) left one dot for twenty moves. The platform turns
    // merging on when it starts, hence here, after. It merged window moves and resizes too; those
    // now come one by one, and the repaints they ask for are still merged.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    installQtTranslations(app, QLocale::system());
    useSimplifiedChineseFaces();
}

void useSimplifiedChineseFaces() {
    // Qt picks a face for Han text by the locale, and under C or English locales that is the
    // Japanese one: name the Simplified-Chinese face right after the default family.
    QFont font = QApplication::font();
    font.setFamilies({font.family(), QStringLiteral("Noto Sans CJK SC")});
    QApplication::setFont(font);
}

} // namespace morvanta
