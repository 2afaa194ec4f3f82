#pragma once

#include <QString>

namespace morvanta {

class Runtime;

// The information menu: each item opens one box with the exclamation icon.
class InfoMenu {
public:
    struct Item {
        const char *name;
        const char *caption;
        const char *text;
        const char *title;
    };

    explicit InfoMenu(Runtime &runtime) : runtime_(runtime) {}

    // Opens the box of the item with this name (xlt, dh, tx, web or zhuyi).
    void show(const QString &name);

private:
    Runtime &runtime_;
};

} // namespace morvanta
