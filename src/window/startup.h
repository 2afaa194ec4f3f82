#pragma once

#include <QVector>

class QLabel;

namespace morvanta {

class Canvas;
class Runtime;
class Stars;

// The load handler, run once before the window is first shown: it readies the star border and
// the pen, then greets the user. Whichever button closes the welcome box, start-up goes on alike.
struct StartUp {
    Runtime &runtime;
    Stars &stars;
    const QVector<QLabel *> &starLabels;
    Canvas &canvas;

    void load();
};

} // namespace morvanta
