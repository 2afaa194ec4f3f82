#include "startup.h"

#include "drawing/canvas.h"
#include "info/maker.h"
#include "runtime/controls.h"
#include "runtime/runtime.h"
#include "stars/stars.h"

#include <QLabel>

namespace morvanta {

void StartUp::load() {
    stars.setTick(0);
    for (int i = 0; i < starLabels.size(); ++i)
        setForeColour(starLabels[i], kStarGroupColours[starGroup(i)]);
    // The pen that the pen boxes' first texts ("10", "0", "255", "255") describe.
    canvas.setPenWidth(10);
    canvas.setForeColour(rtcRgb(0, 255, 255));
    runtime.rtcMsgBox(QString::fromUtf8(maker::kWelcomeNotice), kStyleOkCancel,
                      QStringLiteral("欢迎您使用Quenlor Velmadri 2004"));
}

} // namespace morvanta
