# Sourced by every script in scripts/: the Debian packages the program, the tests and the fuzzer
# need, ensure_packages (installs the missing ones as root, or prints the one apt-get line to
# run), and build (configures and builds a build directory).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# What the program needs to build and to run: compiler and build tools, Qt with its platform
# plugins, translations and SVG icon support, the CJK fonts, and libcanberra with a sound theme
# for the alarm's beep (the library only: it is opened when the first bell rings).
RUN_PACKAGES=(cmake g++ make qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
    libqt6svg6 fonts-noto-cjk libcanberra0 sound-theme-freedesktop)
# What the tests add: a private X server with a window manager, input and screen tools (xrandr
# for monitors of different scales), a settable wall clock, Qt's Wayland plugin (the program on
# Wayland, and the start-up error on an unreachable Wayland display), every locale, the
# desktop-file and AppStream validators, the Debian package tools and lintian, the X library the
# start-up timer uses (found through pkg-config), clang-format for the style check, a session bus
# with the accessibility bus and a screen reader's client library, and a headless Wayland
# compositor with its key, window and picture tools, a terminal and a notification service; the
# time zones with summer time that the alarm is tried in; Qt's GTK platform theme, for the window
# under a dark desktop theme; and GNOME's interface font, that the captions are fitted to.
TEST_PACKAGES=(xvfb xauth openbox xdotool x11-utils x11-xserver-utils faketime qt6-wayland
    locales-all desktop-file-utils appstream dpkg-dev lintian pkgconf libxcb1-dev clang-format
    dbus-daemon at-spi2-core python3-pyatspi sway wtype grim foot mako-notifier tzdata
    qt6-gtk-platformtheme fonts-cantarell)
# GNOME Shell for its own headless session in the real-window tests, and gjs, without which its
# notification service does not start; and the Orca screen reader. Without their recommends (a
# whole desktop).
GNOME_PACKAGES=(gnome-shell gjs orca)
# What the fuzzer needs: clang with its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# ensure_packages [--no-recommends] PACKAGE…
ensure_packages() {
    local missing=() package recommends=()
    if [ "${1:-}" = --no-recommends ]; then
        recommends=(--no-install-recommends)
        shift
    fi
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages; install them with: sudo apt-get update && sudo apt-get install -y ${recommends[*]:+${recommends[*]} }${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${recommends[@]}" "${missing[@]}"
}

# build DIR TYPE [cmake arguments…] [--target TARGET]
build() {
    local dir=$1 type=$2 target=()
    shift 2
    local options=()
    while [ $# -gt 0 ]; do
        if [ "$1" = --target ]; then target=(--target "$2"); shift 2; else options+=("$1"); shift; fi
    done
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "${options[@]}" >/dev/null
    cmake --build "$dir" -j"$(nproc)" "${target[@]}"
}
