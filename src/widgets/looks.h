#pragma once

#include <QHash>
#include <QImage>

namespace morvanta {

// What a control looks like in each colour it has shown, kept while what they were drawn for
// stays the same. The clock's colours come round again (its cycle has 51), so most frames of a
// control kept this way are one image copy.
class Looks {
public:
    void clear() { looks_.clear(); }

    // The look kept for `key`, drawn by `draw` the first time it is asked for.
    template <typename Draw> const QImage &look(quint64 key, Draw draw) {
        // More than one cycle has: a control never keeps more looks than this.
        constexpr int kMostLooks = 64;
        auto kept = looks_.constFind(key);
        if (kept == looks_.constEnd()) {
            if (looks_.size() >= kMostLooks)
                looks_.clear();
            kept = looks_.insert(key, draw());
        }
        return *kept;
    }

private:
    QHash<quint64, QImage> looks_;
};

} // namespace morvanta
