#pragma once

#include "window/form1.h"
#include "window/layout.h"

#include <QMenuBar>

namespace morvanta::testing {

// The window's size with its whole field in view (the date, time and alarm rows, every star),
// menu bar included, as a user enlarges it.
inline QSize wholeFieldSize(const Form1 &form) {
    return layout::fieldInPixels() + QSize(0, form.menuBar()->sizeHint().height());
}
inline void enlargeToWholeField(Form1 &form) {
    form.resize(wholeFieldSize(form));
}

} // namespace morvanta::testing
