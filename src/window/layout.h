#pragma once

#include "product/product.h"
#include "runtime/twips.h"
#include "windowcontrols.h"

#include <QColor>
#include <QString>
#include <array>
#include <stdexcept>

// The window described as data: one row per control, places and sizes in twips. A row whose
// control a handler needs names the handle it is built into.
namespace morvanta::layout {

inline QString caption() {
    return QStringLiteral("Quenlor软件开发‖Morvanta‖") + QLatin1String(product::kVersionLabel) +
           QStringLiteral("版");
}
inline constexpr QColor kBackground(255, 192, 255); // pink
inline constexpr QColor kLabelFore(0, 0, 255);      // blue
inline constexpr int kClientWidth = 7185;           // at the first showing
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
// the window opens. A shaded control (widgets/) changes its background colour on every frame and
// keeps what it needs to repaint cheaply; the column of shaded handles says which those are, and
// a row has a handle in one column or the other, or none where no handler needs the control.
struct TextBox {
    const char *name;
    QLineEdit *WindowControls::*handle;
    ShadedLineEdit *WindowControls::*shadedHandle;
    TwipsRect rect;
    const char *text;
    const char *role; // its accessible name
    int tabIndex;
};

inline constexpr std::array<TextBox, 7> kTextBoxes = {{
    {"Text1", &WindowControls::penWidthBox, nullptr, {480, 960, 1335, 495}, "10", "画笔宽度", 3},
    {"Text2", &WindowControls::penRedBox, nullptr, {3000, 1080, 975, 375}, "0", "画笔颜色：红", 2},
    {"Text3",
     &WindowControls::penGreenBox,
     nullptr,
     {4440, 1080, 975, 375},
     "255",
     "画笔颜色：绿",
     1},
    {"Text4",
     &WindowControls::penBlueBox,
     nullptr,
     {5760, 1080, 975, 375},
     "255",
     "画笔颜色：蓝",
     0},
    {"Text5", nullptr, &WindowControls::timeBox, {2160, 6600, 2175, 495}, "", "当前时间", 4},
    {"Text6", &WindowControls::alarmHourBox, nullptr, {2160, 7440, 975, 375}, "", "定时：时", 5},
    {"Text7", &WindowControls::alarmMinuteBox, nullptr, {3960, 7440, 975, 375}, "", "定时：分", 9},
}};

// The row a handle is built from. A handle without a row is a fault in this description.
template <typename Row, std::size_t N, typename Handle>
constexpr const Row &rowOf(const std::array<Row, N> &rows, Handle Row::*column, Handle handle) {
    for (const Row &row : rows) {
        if (handle && row.*column == handle)
            return row;
    }
    throw std::logic_error("layout: a control handle without a row");
}

constexpr const TextBox &row(QLineEdit *WindowControls::*handle) {
    return rowOf(kTextBoxes, &TextBox::handle, handle);
}
constexpr const TextBox &row(ShadedLineEdit *WindowControls::*handle) {
    return rowOf(kTextBoxes, &TextBox::shadedHandle, handle);
}

struct Button {
    const char *name;
    QPushButton *WindowControls::*handle;
    TwipsRect rect;
    const char *caption;
    int tabIndex;
};

inline constexpr std::array<Button, 3> kButtons = {{
    {"Command2", &WindowControls::armButton, {720, 8160, 1455, 615}, "定时", 6},
    {"Command3", &WindowControls::disarmButton, {3000, 8280, 1575, 495}, "停止", 7},
    {"Command4", &WindowControls::endButton, {5160, 8280, 1935, 495}, "结束", 8},
}};

constexpr const Button &row(QPushButton *WindowControls::*handle) {
    return rowOf(kButtons, &Button::handle, handle);
}

// Plain labels are blue on the window's pink; shaded ones start in the platform's label colours
// and take the colour the clock gives them.
struct Label {
    const char *name;
    ShadedLabel *WindowControls::*shadedHandle; // null for a plain label
    TwipsRect rect;
    const char *caption;
};

// The point size the captions' places were drawn for.
inline constexpr qreal kCaptionPointSize = 9;
inline constexpr std::array<Label, 11> kLabels = {{
    {"Label1(30)", nullptr, {360, 480, 1815, 495}, "画笔宽度（width）："},
    {"Label2", nullptr, {2880, 480, 4335, 855}, "调色板（ForeColor）¤请分别输入0-255数据☆："},
    {"Label3(0)", nullptr, {960, 1920, 1335, 615}, "画图区"},
    {"Label3(1)", nullptr, {13200, 1920, 1335, 615}, "画图区"},
    {"Label6", nullptr, {600, 5760, 1095, 375}, "当前日期："},
    {"Label7", &WindowControls::dateLabel, {2160, 5760, 2535, 495}, "Label7"},
    {"Label8", &WindowControls::weekdayLabel, {5160, 5760, 1575, 495}, "Label8"},
    {"Label4", nullptr, {600, 6720, 1095, 255}, "当前时间："},
    {"Label5", nullptr, {600, 7560, 975, 375}, "定时时间："},
    {"Label9(0)", nullptr, {3360, 7560, 495, 375}, "时"},
    {"Label9(1)", nullptr, {5160, 7560, 495, 375}, "分"},
}};

constexpr const Label &row(ShadedLabel *WindowControls::*handle) {
    return rowOf(kLabels, &Label::shadedHandle, handle);
}

// Stars are members 0 to 29 of the array Label1; they size themselves to their glyph.
inline constexpr char kStarCaption[] = "★";
inline constexpr QColor kStarForeAtCreation(255, 0, 0);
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
    Timer *WindowControls::*handle;
    int intervalMs;
};

inline constexpr std::array<TimerRow, 3> kTimers = {{
    {"Timer1(0)", &WindowControls::starTimer, 400}, // star tick
    {"Timer2", &WindowControls::clockTimer, 1},     // clock tick
    {"Timer3", &WindowControls::colourTimer, 1},    // date tick
}};

} // namespace morvanta::layout
