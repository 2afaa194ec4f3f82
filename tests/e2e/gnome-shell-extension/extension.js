// Lets the tests of a private headless session drive the shell through its Eval method (keys,
// windows, notifications): unsafe mode is what opens it. The session has no keyboard of its own:
// a virtual one, made before any window opens, gives the windows a keyboard to have the focus of
// (global.morvantaKeyboard, pressed with evdev key codes).
/* exported init */
const {Clutter} = imports.gi;

class Extension {
    enable() {
        global.context.unsafe_mode = true;
        global.morvantaKeyboard = Clutter.get_default_backend()
            .get_default_seat()
            .create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
    }

    disable() {
        global.context.unsafe_mode = false;
        global.morvantaKeyboard = null;
    }
}

function init() {
    return new Extension();
}
