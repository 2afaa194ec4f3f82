#pragma once

#include <QColor>
#include <QVector>
#include <array>
#include <cstdint>

namespace morvanta {

class Star;

// The stars fall into three groups by index modulo 3: red, green and yellow. Neighbours along
// the frame always belong to different groups, so lighting one group at a time makes the lights
// chase round.
constexpr std::array<QColor, 3> kStarGroupColours = {QColor(255, 0, 0), QColor(0, 255, 0),
                                                     QColor(255, 255, 0)};
constexpr int starGroup(int index) {
    return index % 3;
}

// The chasing lights round the window: every star tick darkens all the stars and lights the next
// group, red, green, yellow, red, …
class StarBorder {
public:
    explicit StarBorder(QVector<Star *> stars) : stars_(std::move(stars)) {}

    // Before the first tick: the count back at 0 and every star lit in its group's colour.
    void reset();
    void starTick();

    std::int16_t tick() const { return tick_; }
    void setTick(std::int16_t tick) { tick_ = tick; }

private:
    QVector<Star *> stars_;
    std::int16_t tick_ = 0;
};

} // namespace morvanta
