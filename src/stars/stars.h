#pragma once

#include "runtime/services.h"

#include <QVector>
#include <array>
#include <cstdint>

class QLabel;

namespace morvanta {

// The thirty stars fall into three groups by index modulo 3: red, green and yellow. Neighbours
// along the frame always belong to different groups, so lighting one group at a time makes the
// lights chase round.
constexpr int kStarCount = 30;
constexpr std::array<ColourValue, 3> kStarGroupColours = {0x000000FF, 0x0000FF00, 0x0000FFFF};
constexpr int starGroup(int index) {
    return index % 3;
}

// Every star tick hides all the stars and lights the next group, red, green, yellow, red, …
class Stars {
public:
    explicit Stars(QVector<QLabel *> stars) : stars_(std::move(stars)) {}

    void starTick();

    std::int16_t tick() const { return tick_; }
    void setTick(std::int16_t tick) { tick_ = tick; }

private:
    QVector<QLabel *> stars_;
    std::int16_t tick_ = 0;
};

} // namespace morvanta
