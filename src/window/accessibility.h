#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace morvanta {

// What assistive technology is shown of the window's surface: its controls, without the thirty
// stars, which are decoration. Installed once; asked by Qt for every object it describes.
QAccessibleInterface *surfaceAccessible(const QString &className, QObject *object);
void installSurfaceAccessible();

} // namespace morvanta
