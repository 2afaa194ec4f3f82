/*
 * Shows a menu item's UTF-8 text and title in a warning box.
 */
#include "info.h"

#include "runtime/runtime.h"

#include <QString>

namespace morvanta {

void InfoMenu::show(const Item &item) {
    runtime_.messageBox(QString::fromUtf8(item.text), BoxStyle::Warning,
                        QString::fromUtf8(item.title));
}

} // namespace morvanta
