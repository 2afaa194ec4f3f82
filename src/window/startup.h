#pragma once

namespace morvanta {

class Canvas;
class Runtime;
class StarBorder;

// The load handler, run once before the window is first shown: it readies the star border and
// the pen, then greets the user. Whichever button closes the welcome box, start-up goes on alike.
struct StartUp {
    Runtime &runtime;
    StarBorder &starBorder;
    Canvas &canvas;

    void load();
};

} // namespace morvanta
