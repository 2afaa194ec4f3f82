#include "alarm.h"

#include "product/maker.h"
#include "runtime/runtime.h"
#include "runtime/services.h"

#include <QLineEdit>

namespace morvanta {

void Alarm::set() {
    alarmh_ = rtcVarFromFormatVar(hourBox_->text(), QStringLiteral("00"));
    alarmm_ = rtcVarFromFormatVar(minuteBox_->text(), QStringLiteral("00"));
    silencedMinute_.clear(); // armed anew, it may ring this very minute
}

void Alarm::stop() {
    alarmh_ = alarmm_ = QStringLiteral("**");
}

bool Alarm::check() {
    if (reminderOpen_)
        return false;
    const QString clock = rtcMidCharBstr(runtime_.rtcGetTimeBstr(), 1, 5);
    if (alarmh_ + u':' + alarmm_ != clock)
        return false;
    const QDate today = runtime_.rtcGetDateVar();
    if (clock == silencedMinute_ && today == silencedDay_)
        return false;
    reminderOpen_ = true;
    const int answer =
        runtime_.rtcMsgBox(QStringLiteral("您预订的时间到拉！"), kStyleOkCancel | kStyleSystemModal,
                           maker::reminderTitle());
    reminderOpen_ = false;
    // The next reminder opens within a frame of this one closing, for the whole minute, so the
    // box itself must offer a way out: Cancel (Escape, the frame's close button) quiets this
    // minute. OK keeps nagging.
    if (answer == kAnswerCancel) {
        silencedDay_ = today;
        silencedMinute_ = clock;
    }
    runtime_.rtcBeep();
    return true;
}

} // namespace morvanta
