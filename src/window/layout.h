#pragma once

#include "form1controls.h"
#include "product/product.h"
#include "runtime/services.h"
#include "runtime/twips.h"

#include <QString>
#include <array>

// The window described as data: one row per control, places and sizes in twips. A row whose
// control a handler needs names the handle it is built into.
namespace morvanta::layout {

inline QString caption() {
    return QStringLiteral("Quenlor软件开发‖Morvanta‖") + QLatin1String(product::kVersionLabel) +
           QStringLiteral("版");
}
inline constexpr ColourValue kBackground = 0x00FFC0FF; // pink (255, 192, 255)
inline constexpr ColourValue kForeColourAtCreation = 0x0080FF80;
inline constexpr ColourValue kLabelFore = 0x00FF0000; // blue
inline constexpr int kClientWidth = 7185;             // at the first showing
inline constexpr int kClientHeight = 5355;
// The whole field the contents lie in: the stars reach 15000 + 360 across and 10800 + 360 down.
inline constexpr int kFieldWidth = 15360;
inline constexpr int kFieldHeight = 11160;
// The same in pixels: the surface when the window is enlarged to show everything (1024 × 744),
// and at the first showing.
inline QSize fieldInPixels() {
    return toPixels({0, 0, kFieldWidth, kFieldHeight}).size();
}
inline QSize clientAreaInPixels() {
    return toPixels({0, 0, kClientWidth, kClientHeight}).size();
}

// Controls that take the focus carry their place in the tab order; the first has the focus when
// the window opens.
struct TextBox {
    const char *name;
    QLineEdit *Form1Controls::*handle;
    TwipsRect rect;
    const char *text;
    const char *role; // its accessible name
    int tabIndex;
};

inline constexpr std::array<TextBox, 7> kTextBoxes = {{
    {"Text1", &Form1Controls::text1, {480, 960, 1335, 495}, "10", "画笔宽度", 3},
    {"Text2", &Form1Controls::text2, {3000, 1080, 975, 375}, "0", "画笔颜色：红", 2},
    {"Text3", &Form1Controls::text3, {4440, 1080, 975, 375}, "255", "画笔颜色：绿", 1},
    {"Text4", &Form1Controls::text4, {5760, 1080, 975, 375}, "255", "画笔颜色：蓝", 0},
    {"Text5", &Form1Controls::text5, {2160, 6600, 2175, 495}, "", "当前时间", 4},
    {"Text6", &Form1Controls::text6, {2160, 7440, 975, 375}, "", "定时：时", 5},
    {"Text7", &Form1Controls::text7, {3960, 7440, 975, 375}, "", "定时：分", 9},
}};

// The row a handle is built from.
constexpr const TextBox &row(QLineEdit *Form1Controls::*handle) {
    for (const TextBox &box : kTextBoxes) {
        if (box.handle == handle)
            return box;
    }
    return kTextBoxes.front(); // not reached: every text box has a row
}

struct Button {
    const char *name;
    QPushButton *Form1Controls::*handle;
    TwipsRect rect;
    const char *caption;
    int tabIndex;
};

inline constexpr std::array<Button, 3> kButtons = {{
    {"Command2", &Form1Controls::command2, {720, 8160, 1455, 615}, "定时", 6},
    {"Command3", &Form1Controls::command3, {3000, 8280, 1575, 495}, "停止", 7},
    {"Command4", &Form1Controls::command4, {5160, 8280, 1935, 495}, "结束", 8},
}};

constexpr const Button &row(QPushButton *Form1Controls::*handle) {
    for (const Button &button : kButtons) {
        if (button.handle == handle)
            return button;
    }
    return kButtons.front(); // not reached: every button has a row
}

struct Label {
    const char *name;
    QLabel *Form1Controls::*handle; // null where no handler needs the label
    TwipsRect rect;
    const char *caption;
    bool blueOnPink; // otherwise the platform's default label colours
};

inline constexpr std::array<Label, 11> kLabels = {{
    {"Label1(30)", nullptr, {360, 480, 1815, 495}, "画笔宽度（width）：", true},
    {"Label2", nullptr, {2880, 480, 4335, 855}, "调色板（ForeColor）¤请分别输入0-255数据☆：", true},
    {"Label3(0)", nullptr, {960, 1920, 1335, 615}, "画图区", true},
    {"Label3(1)", nullptr, {13200, 1920, 1335, 615}, "画图区", true},
    {"Label6", nullptr, {600, 5760, 1095, 375}, "当前日期：", true},
    {"Label7", &Form1Controls::label7, {2160, 5760, 2535, 495}, "Label7", false},
    {"Label8", &Form1Controls::label8, {5160, 5760, 1575, 495}, "Label8", false},
    {"Label4", nullptr, {600, 6720, 1095, 255}, "当前时间：", true},
    {"Label5", nullptr, {600, 7560, 975, 375}, "定时时间：", true},
    {"Label9(0)", nullptr, {3360, 7560, 495, 375}, "时", true},
    {"Label9(1)", nullptr, {5160, 7560, 495, 375}, "分", true},
}};

constexpr const Label &row(QLabel *Form1Controls::*handle) {
    for (const Label &label : kLabels) {
        if (label.handle == handle)
            return label;
    }
    return kLabels.front(); // not reached: every label handle has a row
}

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

// The outline of the drawing area, in the platform's default line colour and width.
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
    Timer *Form1Controls::*handle;
    int intervalMs;
};

inline constexpr std::array<TimerRow, 3> kTimers = {{
    {"Timer1(0)", &Form1Controls::timer1, 400}, // star tick
    {"Timer2", &Form1Controls::timer2, 1},      // clock tick
    {"Timer3", &Form1Controls::timer3, 1},      // date tick
}};

} // namespace morvanta::layout
