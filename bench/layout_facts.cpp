// Prints what the resource report needs to know of the window, from the window itself, so that a
// change of the layout cannot make the report measure the wrong thing. One line:
//   WIDTH HEIGHT TABS_TO_HOUR TABS_TO_MINUTE TABS_BACK_TO_SET
// the window's size (menu bar included) with the whole field showing, on this display; then the
// Tab presses from the box that has the focus when the window opens to the alarm's hour box, from
// there to its minute box, and the Shift+Tab presses from there back to "定时".
#include "support/fakeruntime.h"
#include "support/wholefield.h"
#include "window/layout.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QMenuBar>
#include <cstdio>

using namespace morvanta;

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    testing::FakeRuntime runtime;
    MainWindow form(runtime);
    const QSize whole = testing::wholeFieldSize(form);
    const int hour = layout::row(&WindowControls::alarmHourBox).tabIndex;
    const int minute = layout::row(&WindowControls::alarmMinuteBox).tabIndex;
    const int set = layout::row(&WindowControls::armButton).tabIndex;
    std::printf("%d %d %d %d %d\n", whole.width(), whole.height(), hour, minute - hour,
                minute - set);
    return 0;
}
