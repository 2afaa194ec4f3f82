#include "application.h"

#include "product/product.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace morvanta {

void choosePlatformDefaults() {
    // The clock's colours change 62 times a second, in three small controls. Through shared
    // memory every such frame costs a round trip to the X server to learn that the segment is
    // free again; sent over the socket, the few kilobytes need none. A third less CPU while
    // the program animates. The user's own setting wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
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
    QApplication::setApplicationName(QLatin1String(product::kExecutable));
    QApplication::setApplicationVersion(QLatin1String(product::kVersion));
    // The desktop entry's name: the desktop finds the icon and the name by it.
    QApplication::setDesktopFileName(QLatin1String(product::kAppId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/morvanta.svg")));
    // Closing the welcome box (then the only window) must not end the program; the window's
    // own close ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    installQtTranslations(app, QLocale::system());

    // Qt picks a face for Han text by the locale, and under C or English locales that is the
    // Japanese one: name the Simplified-Chinese face right after the default family.
    QFont font = QApplication::font();
    font.setFamilies({font.family(), QStringLiteral("Noto Sans CJK SC")});
    QApplication::setFont(font);
}

} // namespace morvanta
