/*
 * Readies the star border first, then gives the canvas its pen, and only then asks the runtime for
 * the welcome box.
 */
#include "startup.h"

#include "drawing/canvas.h"
#include "drawing/pad.h"
#include "layout.h"
#include "product/maker.h"
#include "runtime/runtime.h"
#include "stars/starborder.h"

namespace morvanta {

namespace {

// The box's handle only picks its layout row: the text is the described one, not what a live box
// holds.
QString firstText(QLineEdit *WindowControls::*box) {
    return QString::fromUtf8(layout::row(box).text);
}

} // namespace

void StartUp::load() {
    starBorder.reset();
    // The pen that the pen boxes' first texts describe: width 10, colour (0, 255, 255).
    takeUpPen(canvas, firstText(&WindowControls::penWidthBox),
              firstText(&WindowControls::penRedBox), firstText(&WindowControls::penGreenBox),
              firstText(&WindowControls::penBlueBox));
    runtime.messageBox(maker::welcomeNotice(), BoxStyle::OkCancel, maker::welcomeTitle());
}

} // namespace morvanta
