#include "clock.h"

#include "alarm.h"
#include "runtime/controls.h"
#include "runtime/runtime.h"
#include "runtime/services.h"

#include <QLabel>
#include <QLineEdit>

namespace morvanta {

void Clock::clockTick() {
    setText(display_.time, runtime_.rtcGetTimeBstr());
    alarm_.check();
}

void Clock::dateTick() {
    const QLocale locale = runtime_.locale();
    setCaption(display_.date, rtcVarFromFormatVar(runtime_.rtcGetDateVar(),
                                                  QStringLiteral("yyyy年mm月dd日"), locale));
    // Today's date is read again for the weekday, on purpose: over midnight the two labels may
    // show different days for one tick, each being right when it was written.
    setCaption(display_.weekday,
               rtcVarFromFormatVar(runtime_.rtcGetDateVar(), QStringLiteral("星期：dddd"), locale));
    y_ = (y_ + 10) % 255;
    setBackColour(display_.date, rtcRgb(y_, 255, 255));
    setBackColour(display_.weekday, rtcRgb(y_, 255, 100));
    setBackColour(display_.time, rtcRgb(y_, 155, 50));
}

} // namespace morvanta
