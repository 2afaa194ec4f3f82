#pragma once

class QApplication;
class QLocale;

namespace morvanta {

// Platform choices that must be made before the application object exists: on X11 the window's
// changes reach the server without shared memory (see the comment in the source).
void choosePlatformDefaults();

// Readies the application before the window is built: Qt's own texts in the user's language,
// Simplified-Chinese glyphs for the Chinese text whatever the locale, the icon and the names
// the desktop knows the program by.
void prepareApplication(QApplication &app);

// Loads Qt's translations for the locale; false when there are none for it.
bool installQtTranslations(QApplication &app, const QLocale &locale);

} // namespace morvanta
