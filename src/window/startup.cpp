#include "startup.h"

#include "drawing/canvas.h"
#include "drawing/pad.h"
#include "layout.h"
#include "product/maker.h"
#include "runtime/runtime.h"
#include "stars/starborder.h"

namespace morvanta {

namespace {

QString firstText(QLineEdit *Form1Controls::*box) {
    return QString::fromUtf8(layout::row(box).text);
}

} // namespace

void StartUp::load() {
    starBorder.reset();
    // The pen that the pen boxes' first texts describe: width 10, colour (0, 255, 255).
    const Pen pen = penFrom(firstText(&Form1Controls::text1), firstText(&Form1Controls::text2),
                            firstText(&Form1Controls::text3), firstText(&Form1Controls::text4));
    canvas.setPenWidth(pen.width);
    canvas.setForeColour(pen.colour);
    runtime.messageBox(maker::welcomeNotice(), BoxStyle::OkCancel, maker::welcomeTitle());
}

} // namespace morvanta
