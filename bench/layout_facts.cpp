// Prints what the resource report needs to know of the window, from the window itself, so that a
// change of the layout cannot make the report measure the wrong thing. One line:
//   WIDTH HEIGHT TABS_TO_HOUR TABS_TO_MINUTE TABS_BACK_TO_SET
// the window's size (menu bar included) with the whole field showing, on this display; then the
// Tab presses from the box that has the focus when the window opens to the alarm's hour box, from
// there to its minute box, and the Shift+Tab presses from there back to "定时".
#include "support/fakeruntime.h"
#include "support/wholefield.h"
#include "window/form1.h"
#include "window/layout.h"

#include <QApplication>
#include <QMenuBar>
#include <cstdio>

using namespace morvanta;

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    testing::FakeRuntime runtime;
    Form1 form(runtime);
    const QSize whole = testing::wholeFieldSize(form);
    const int hour = layout::row(&Form1Controls::text6).tabIndex;
    const int minute = layout::row(&Form1Controls::text7).tabIndex;
    const int set = layout::row(&Form1Controls::command2).tabIndex;
    std::printf("%d %d %d %d %d\n", whole.width(), whole.height(), hour, minute - hour,
                minute - set);
    return 0;
}
