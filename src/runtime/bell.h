#pragma once

#include <memory>

struct ca_context;

namespace morvanta {

// The system beep. QApplication::beep() only rings the X bell, which most desktops keep silent,
// so the bell plays the sound theme's "bell" event and falls back to the X bell when no sound
// can be played. One sound context serves the whole run; the sound library is loaded at the
// first bell.
class Bell {
public:
    Bell();
    ~Bell();
    Bell(const Bell &) = delete;
    Bell &operator=(const Bell &) = delete;

    // Returns at once; the sound plays on without blocking the event loop.
    void ring();

private:
    bool playThemeBell();

    struct Sound;
    std::unique_ptr<Sound> sound_;
    bool opened_ = false;
    ca_context *context_ = nullptr;
};

} // namespace morvanta
