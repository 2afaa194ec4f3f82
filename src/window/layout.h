#pragma once

#include "runtime/services.h"
#include "runtime/twips.h"

#include <array>

// The window described as data: one row per control, places and sizes in twips.
namespace morvanta::layout {

inline constexpr char kCaption[] = "Quenlor软件开发‖Morvanta‖0P.1214.1版";
inline constexpr ColourValue kBackground = 0x00FFC0FF; // pink (255, 192, 255)
inline constexpr ColourValue kForeColourAtCreation = 0x0080FF80;
inline constexpr ColourValue kLabelFore = 0x00FF0000; // blue
inline constexpr int kClientWidth = 7185;             // at the first showing
inline constexpr int kClientHeight = 5355;
// The whole field the contents lie in: the stars reach 15000 + 360 across and 10800 + 360 down.
inline constexpr int kFieldWidth = 15360;
inline constexpr int kFieldHeight = 11160;

struct TextBox {
    const char *name;
    TwipsRect rect;
    const char *text;
    const char *role; // its accessible name
};

inline constexpr std::array<TextBox, 7> kTextBoxes = {{
    {"Text1", {480, 960, 1335, 495}, "10", "画笔宽度"},
    {"Text2", {3000, 1080, 975, 375}, "0", "画笔颜色：红"},
    {"Text3", {4440, 1080, 975, 375}, "255", "画笔颜色：绿"},
    {"Text4", {5760, 1080, 975, 375}, "255", "画笔颜色：蓝"},
    {"Text5", {2160, 6600, 2175, 495}, "", "当前时间"},
    {"Text6", {2160, 7440, 975, 375}, "", "定时：时"},
    {"Text7", {3960, 7440, 975, 375}, "", "定时：分"},
}};

struct Button {
    const char *name;
    TwipsRect rect;
    const char *caption;
};

inline constexpr std::array<Button, 3> kButtons = {{
    {"Command2", {720, 8160, 1455, 615}, "定时"},
    {"Command3", {3000, 8280, 1575, 495}, "停止"},
    {"Command4", {5160, 8280, 1935, 495}, "结束"},
}};

struct Label {
    const char *name;
    TwipsRect rect;
    const char *caption;
    bool blueOnPink; // otherwise the platform's default label colours
};

inline constexpr std::array<Label, 11> kLabels = {{
    {"Label1(30)", {360, 480, 1815, 495}, "画笔宽度（width）：", true},
    {"Label2", {2880, 480, 4335, 855}, "调色板（ForeColor）¤请分别输入0-255数据☆：", true},
    {"Label3(0)", {960, 1920, 1335, 615}, "画图区", true},
    {"Label3(1)", {13200, 1920, 1335, 615}, "画图区", true},
    {"Label6", {600, 5760, 1095, 375}, "当前日期：", true},
    {"Label7", {2160, 5760, 2535, 495}, "Label7", false},
    {"Label8", {5160, 5760, 1575, 495}, "Label8", false},
    {"Label4", {600, 6720, 1095, 255}, "当前时间：", true},
    {"Label5", {600, 7560, 975, 375}, "定时时间：", true},
    {"Label9(0)", {3360, 7560, 495, 375}, "时", true},
    {"Label9(1)", {5160, 7560, 495, 375}, "分", true},
}};

// Stars are members 0 to 29 of the array Label1; they size themselves to their glyph.
inline constexpr char kStarCaption[] = "★";
inline constexpr ColourValue kStarForeAtCreation = 0x000000FF;
inline constexpr int kStarPointSize = 18;
struct StarPlace {
    int left, top;
};
inline constexpr std::array<StarPlace, 30> kStars = {{
    {0, 960},      {0, 1800},     {0, 2880},      {0, 3720},      {120, 4800},   {0, 6240},
    {120, 7200},   {120, 8640},   {360, 8400},    {240, 10320},   {1440, 10680}, {3480, 10800},
    {4920, 10680}, {6720, 10800}, {10200, 10800}, {13440, 10440}, {14640, 6600}, {14760, 8880},
    {14760, 4440}, {14880, 960},  {15000, 3000},  {11640, 240},   {8880, 240},   {7200, 240},
    {6120, 240},   {4800, 240},   {3720, 240},    {2599, 240},    {1800, 120},   {480, 360},
}};

struct Line {
    const char *name;
    int x1, y1, x2, y2;
};

inline constexpr std::array<Line, 6> kLines = {{
    {"Line1", 0, 1800, 7080, 1800},
    {"Line6", 7080, 1800, 14880, 1800},
    {"Line4", 0, 5400, 7200, 5400},
    {"Line7", 7080, 5400, 14640, 5400},
    {"Line2", 600, 1800, 600, 5520},
    {"Line8", 14760, 1680, 14760, 5400},
}};

struct TimerRow {
    const char *name;
    int intervalMs;
};

inline constexpr std::array<TimerRow, 3> kTimers = {{
    {"Timer1(0)", 400}, // star tick
    {"Timer2", 1},      // clock tick
    {"Timer3", 1},      // date tick
}};

// The controls that take the focus, in tab order; the first has it when the window opens.
inline constexpr std::array<const char *, 10> kTabOrder = {
    "Text4", "Text3",    "Text2",    "Text1",    "Text5",
    "Text6", "Command2", "Command3", "Command4", "Text7",
};

} // namespace morvanta::layout
