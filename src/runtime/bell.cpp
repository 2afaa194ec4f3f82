#include "bell.h"

#include <QApplication>
#include <canberra.h>

namespace morvanta {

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
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Morvanta",
                                CA_PROP_APPLICATION_ID, "morvanta", nullptr);
    }
    return ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                           "Alarm", nullptr) == CA_SUCCESS;
}

} // namespace morvanta
