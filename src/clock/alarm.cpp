#include "alarm.h"

#include "product/maker.h"
#include "runtime/runtime.h"
#include "runtime/services.h"

#include <QLineEdit>

namespace morvanta {

void Alarm::set() {
    alarmh_ = rtcVarFromFormatVar(hourBox_->text(), QStringLiteral("00"));
    alarmm_ = rtcVarFromFormatVar(minuteBox_->text(), QStringLiteral("00"));
}

void Alarm::stop() {
    alarmh_ = alarmm_ = QStringLiteral("**");
}

void Alarm::check() {
    if (reminderOpen_)
        return;
    const QString clock = rtcMidCharBstr(runtime_.rtcGetTimeBstr(), 1, 5);
    if (alarmh_ + u':' + alarmm_ != clock)
        return;
    reminderOpen_ = true;
    runtime_.rtcMsgBox(QStringLiteral("您预订的时间到拉！"), kStyleOkCancel,
                       maker::reminderTitle());
    reminderOpen_ = false;
    runtime_.rtcBeep();
}

} // namespace morvanta
