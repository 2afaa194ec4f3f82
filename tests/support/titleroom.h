#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>
#include <algorithm>

namespace morvanta::testing {

// The room a title bar needs to show a title whole, measured as title bars commonly draw it: in
// bold, at 11 points at least, beside the frame's icon and three buttons, each about as wide as
// the title is high. The program only estimates this (it measures without loading a bold face);
// the tests measure it.
inline int titleBarRoom(const QString &title) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(std::max(font.pointSizeF(), 11.0));
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 4 * metrics.height();
}

} // namespace morvanta::testing
