#pragma once

#include <QImage>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace morvanta {

// A dot as the user drew it: where, in twips on the window's surface. Single precision holds a
// place to a thousandth of a twip across any window, far finer than a device pixel.
struct Dot {
    float x, y;
};

// The pen a dot was drawn with: its width in pixels and its colour.
struct DotPen {
    std::int16_t width;
    QRgb colour;
    bool operator==(const DotPen &other) const {
        return width == other.width && colour == other.colour;
    }
};

// Paints one dot into an image at the image's pixel ratio, exactly the pen's width across in
// device pixels (at least one), on the pixel grid: an odd width centred on the device pixel the
// place lies in, an even one on that pixel's top-left corner. Returns the device pixels it may
// have touched, whether or not they lie in the image.
QRect paintDot(QImage &image, Dot dot, DotPen pen);

// Every dot drawn, in the order drawn, with its pen: what the drawing is painted from afresh at a
// new pixel ratio. Strokes share their pen, so pens are kept once per run of dots.
class DotRecord {
public:
    void append(Dot dot, DotPen pen);
    std::size_t size() const { return dots_.size(); }
    // Paints the dots from `first` on into the image, in order, until `enough` says so (asked
    // every few dots); returns the index of the first dot not painted.
    template <typename Enough>
    std::size_t paint(QImage &image, std::size_t first, const Enough &enough) const;

private:
    struct PenRun {
        std::size_t firstDot;
        DotPen pen;
    };
    // A deque grows without copying what it holds, so a long day's dots never need twice their
    // room at once.
    std::deque<Dot> dots_;
    std::vector<PenRun> pens_;
};

template <typename Enough>
std::size_t DotRecord::paint(QImage &image, std::size_t first, const Enough &enough) const {
    constexpr std::size_t kDotsBetweenAsks = 64;
    // The run holding `first`: the last that starts at or before it.
    auto run = pens_.begin();
    while (run + 1 != pens_.end() && (run + 1)->firstDot <= first)
        ++run;
    for (std::size_t i = first; i < dots_.size(); ++i) {
        if (i > first && (i - first) % kDotsBetweenAsks == 0 && enough())
            return i;
        while (run + 1 != pens_.end() && (run + 1)->firstDot <= i)
            ++run;
        paintDot(image, dots_[i], run->pen);
    }
    return dots_.size();
}

} // namespace morvanta
