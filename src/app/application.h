#pragma once

#include <QString>
#include <QtGlobal>

class QApplication;
class QLocale;

namespace morvanta {

// Why no window can be opened, judged from the environment before the application object
// exists (Qt itself would abort with a page of plugin errors); empty when a display is named.
QString missingDisplay();

// Platform choices that must be made before the application object exists: on X11 the window's
// changes reach the server without shared memory, and the window's class is the application id
// (see the comments in the source).
void choosePlatformDefaults();

// Readies the application before the window is built: Qt's own texts in the user's language,
// Simplified-Chinese glyphs for the Chinese text whatever the locale, the icon and the names
// the desktop knows the program by, and every pointer move delivered, however busy the program.
void prepareApplication(QApplication &app);

// The application's font: Simplified-Chinese glyphs for Chinese text whatever the locale.
void useSimplifiedChineseFaces();

// Loads Qt's translations for the locale; false when there are none for it.
bool installQtTranslations(QApplication &app, const QLocale &locale);

} // namespace morvanta
