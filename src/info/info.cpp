#include "info.h"

#include "infoitems.h"
#include "runtime/runtime.h"

namespace morvanta {

void InfoMenu::show(const QString &name) {
    for (const Item &item : kInfoItems) {
        if (name == QLatin1String(item.name)) {
            runtime_.rtcMsgBox(QString::fromUtf8(item.text), kStyleOkExclamation,
                               QString::fromUtf8(item.title));
            return;
        }
    }
}

} // namespace morvanta
