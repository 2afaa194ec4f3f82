#include "info.h"

#include "runtime/runtime.h"

#include <QString>

namespace morvanta {

void InfoMenu::show(const Item &item) {
    runtime_.rtcMsgBox(QString::fromUtf8(item.text), kStyleOkExclamation,
                       QString::fromUtf8(item.title));
}

} // namespace morvanta
