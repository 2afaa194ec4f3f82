#include "bell.h"

#include "product/product.h"

#include <QApplication>
#include <canberra.h>
#include <dlfcn.h>

namespace morvanta {

namespace {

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

Bell::Bell() = default;

Bell::~Bell() {
    if (context_)
        ca_context_destroy(context_);
}

void Bell::ring() {
    if (!playThemeBell())
        QApplication::beep();
}

bool Bell::playThemeBell() {
    if (!context_) {
        silenceAlsaErrors();
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, product::kName,
                                CA_PROP_APPLICATION_ID, product::kAppId, nullptr);
    }
    return ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                           "Alarm", nullptr) == CA_SUCCESS;
}

} // namespace morvanta
