#pragma once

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

    // Opens the item's box.
    void show(const Item &item);

private:
    Runtime &runtime_;
};

} // namespace morvanta
