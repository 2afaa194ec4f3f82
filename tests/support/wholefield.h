#pragma once

#include "window/layout.h"
#include "window/mainwindow.h"

#include <QMenuBar>

namespace morvanta::testing {

// The window's size with its whole field in view (the date, time and alarm rows, every star),
// menu bar included, as a user enlarges it.
inline QSize wholeFieldSize(const MainWindow &form) {
    return layout::fieldInPixels() + QSize(0, form.menuBar()->sizeHint().height());
}
inline void enlargeToWholeField(MainWindow &form) {
    form.resize(wholeFieldSize(form));
}

} // namespace morvanta::testing
