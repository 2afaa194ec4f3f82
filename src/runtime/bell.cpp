#include "bell.h"

#include "product/product.h"

#include <QApplication>
#include <cstdint>
#include <dlfcn.h>
#include <memory>

namespace morvanta {

namespace {

// The calls and names of libcanberra's API that the bell uses. The library is opened at the first
// bell, so building the program needs no development package of it.
using ContextCreate = int (*)(ca_context **);
using ContextChangeProps = int (*)(ca_context *, ...);         // property, value, …, nullptr
using ContextPlay = int (*)(ca_context *, std::uint32_t, ...); // id, property, value, …, nullptr
using ContextDestroy = int (*)(ca_context *);
constexpr int kSuccess = 0;
constexpr const char *kApplicationName = "application.name";
constexpr const char *kApplicationId = "application.id";
constexpr const char *kEventId = "event.id";
constexpr const char *kEventDescription = "event.description";

void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

// With no sound card, alsa-lib writes a page of configuration errors to the terminal on every
// attempt to play. Its error handler is swapped for a silent one before the first sound; the
// library stays loaded for the handler's sake.
void silenceAlsaErrors() {
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetHandler = int (*)(Handler);
    void *alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa)
        return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&ignoreAlsaError);
}

} // namespace

// The sound library and the four calls the bell makes, opened at the first bell: a run that never
// rings keeps neither it nor its decoders in memory.
struct Bell::Sound {
    ContextCreate create = nullptr;
    ContextChangeProps changeProps = nullptr;
    ContextPlay play = nullptr;
    ContextDestroy destroy = nullptr;

    static std::unique_ptr<Sound> open() {
        void *library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return nullptr;
        auto sound = std::make_unique<Sound>();
        sound->create = reinterpret_cast<decltype(create)>(dlsym(library, "ca_context_create"));
        sound->changeProps =
            reinterpret_cast<decltype(changeProps)>(dlsym(library, "ca_context_change_props"));
        sound->play = reinterpret_cast<decltype(play)>(dlsym(library, "ca_context_play"));
        sound->destroy = reinterpret_cast<decltype(destroy)>(dlsym(library, "ca_context_destroy"));
        if (!sound->create || !sound->changeProps || !sound->play || !sound->destroy)
            return nullptr;
        return sound;
    }
};

Bell::Bell() = default;

Bell::~Bell() {
    if (context_)
        sound_->destroy(context_);
}

void Bell::ring() {
    if (!playThemeBell())
        QApplication::beep();
}

bool Bell::playThemeBell() {
    if (!context_) {
        if (!opened_) {
            opened_ = true;
            sound_ = Sound::open();
        }
        if (!sound_)
            return false;
        silenceAlsaErrors();
        if (sound_->create(&context_) != kSuccess) {
            context_ = nullptr;
            return false;
        }
        sound_->changeProps(context_, kApplicationName, product::kName, kApplicationId,
                            product::kAppId, nullptr);
    }
    return sound_->play(context_, 0, kEventId, "bell", kEventDescription, "Alarm", nullptr) ==
           kSuccess;
}

} // namespace morvanta
