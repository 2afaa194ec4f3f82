#include "gnomedesktop.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace morvanta::e2e {

namespace {

// Linux's evdev codes of the keys the tests press, by xdotool's names.
int evdevCode(const QString &key) {
    static const QHash<QString, int> codes{{"Escape", 1},  {"1", 2},     {"2", 3},      {"3", 4},
                                           {"4", 5},       {"5", 6},     {"6", 7},      {"7", 8},
                                           {"8", 9},       {"9", 10},    {"0", 11},     {"Tab", 15},
                                           {"Return", 28}, {"ctrl", 29}, {"shift", 42}, {"alt", 56},
                                           {"space", 57},  {"F4", 62},   {"F10", 68},   {":", 39}};
    // A key a test presses or a character it types must be in the table; any other name becomes
    // -1, which is no key's code.
    return codes.value(key, -1);
}

class GnomeDesktop final : public Desktop {
public:
    QStringList programEnvironment() const override {
        // Qt draws its own title bar on GNOME: left out, the window's picture is its contents,
        // as on X11 and sway.
        return {"QT_QPA_PLATFORM=wayland", "QT_WAYLAND_DISABLE_WINDOWDECORATION=1"};
    }
    QList<WindowId> visibleWindows(const QString &titlePattern) override {
        const QRegularExpression title(titlePattern);
        QList<WindowId> found;
        for (const QJsonValue window : windows()) {
            if (window["visible"].toBool() && title.match(window["title"].toString()).hasMatch())
                found.append(WindowId(window["id"].toInteger()));
        }
        return found;
    }
    QImage grab(WindowId window) override {
        QRect content;
        for (const QJsonValue shown : windows()) {
            if (WindowId(shown["id"].toInteger()) == window)
                content = QRect(shown["x"].toInt(), shown["y"].toInt(), shown["width"].toInt(),
                                shown["height"].toInt());
        }
        if (content.isEmpty())
            return {};
        const QString file = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath("grab.png");
        QDBusInterface screenshot(QStringLiteral("org.gnome.Shell.Screenshot"),
                                  QStringLiteral("/org/gnome/Shell/Screenshot"),
                                  QStringLiteral("org.gnome.Shell.Screenshot"));
        const QDBusMessage taken =
            screenshot.call(QStringLiteral("ScreenshotArea"), content.x(), content.y(),
                            content.width(), content.height(), false, file);
        if (taken.type() != QDBusMessage::ReplyMessage || !taken.arguments().value(0).toBool())
            return {};
        QImage picture(file);
        QFile::remove(file);
        return picture;
    }
    bool focus(WindowId window) override {
        onWindow(window,
                 QStringLiteral("w.unminimize(); "
                                "w.activate(global.display.get_current_time_roundtrip());"));
        return focusArrives(window);
    }
    WindowId focusedWindow() override {
        return eval(QStringLiteral("global.display.focus_window ? "
                                   "global.display.focus_window.get_id() : 0"))
            .toULongLong();
    }
    void pressKeys(const QStringList &keys) override {
        for (const QString &key : keys) {
            const QStringList parts = key.split(u'+');
            QStringList presses;
            for (const QString &part : parts)
                presses << QStringLiteral("[%1, true]").arg(evdevCode(part));
            for (auto it = parts.crbegin(); it != parts.crend(); ++it)
                presses << QStringLiteral("[%1, false]").arg(evdevCode(*it));
            // On the session's virtual keyboard (the test extension's). Keys sent all at once
            // reach the window all at once, faster than anyone types, and a Tab's move of the
            // focus may not be done when the next key comes: one key at a time, as wtype and
            // xdotool send them.
            eval(QStringLiteral(
                     "const Clutter = imports.gi.Clutter, GLib = imports.gi.GLib;"
                     "let at = GLib.get_monotonic_time();"
                     "for (const [code, down] of [%1]) global.morvantaKeyboard.notify_key("
                     "at += 1000, code, down ? Clutter.KeyState.PRESSED : "
                     "Clutter.KeyState.RELEASED)")
                     .arg(presses.join(u',')));
            QTest::qWait(30);
        }
    }
    void typeText(const QString &text) override {
        QStringList keys;
        for (const QChar c : text)
            keys << QString(c);
        pressKeys(keys);
    }
    void hide(WindowId window) override { onWindow(window, QStringLiteral("w.minimize();")); }
    void show(WindowId window) override { focus(window); }
    void resize(WindowId window, QSize size) override {
        onWindow(window, QStringLiteral("const r = w.get_frame_rect(); "
                                        "w.move_resize_frame(true, r.x, r.y, %1, %2);")
                             .arg(size.width())
                             .arg(size.height()));
    }
    QList<Notification> notifications() override {
        QList<Notification> shown;
        const QJsonArray all =
            QJsonDocument::fromJson(
                eval(QStringLiteral("imports.ui.main.messageTray.getSources().flatMap(s => "
                                    "s.notifications.map(n => ({title: n.title, "
                                    "icon: n.gicon ? n.gicon.to_string() : ''})))"))
                    .toUtf8())
                .array();
        for (const QJsonValue notification : all)
            shown.append({notification["title"].toString(), notification["icon"].toString()});
        return shown;
    }
    void clickNotification() override {
        eval(QStringLiteral("imports.ui.main.messageTray.getSources().flatMap(s => "
                            "s.notifications).slice(-1).forEach(n => n.activate())"));
    }

private:
    // Runs JavaScript in the shell; its value as JSON.
    static QString eval(const QString &code) {
        QDBusInterface shell(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                             QStringLiteral("org.gnome.Shell"));
        const QDBusMessage answer = shell.call(QStringLiteral("Eval"), code);
        // Two failures end here: the call itself may fail, or the shell may answer false because
        // the script did. Callers get an empty string, which they read as no windows, no
        // notifications or id 0.
        if (answer.type() != QDBusMessage::ReplyMessage || !answer.arguments().value(0).toBool()) {
            qWarning("Eval failed: %s: %s", qPrintable(code),
                     qPrintable(answer.arguments().value(1).toString() + answer.errorMessage()));
            return {};
        }
        return answer.arguments().value(1).toString();
    }
    // Runs JavaScript on the window with this id, as `w`.
    static void onWindow(WindowId window, const QString &code) {
        // An id that matches no window leaves the code unrun, without an error. The code may use
        // double quotes or none, as it is pasted in as it stands.
        eval(QStringLiteral("global.get_window_actors().map(a => a.meta_window)"
                            ".filter(w => w.get_id() == %1).forEach(w => { %2 })")
                 .arg(window)
                 .arg(code));
    }
    // Every window the shell manages: id, title, whether in sight, and where its contents stand.
    static QJsonArray windows() {
        // The frame serves as the contents' place because programEnvironment leaves out Qt's title
        // bar; grab relies on this for its area.
        return QJsonDocument::fromJson(
                   eval(QStringLiteral(
                            "global.get_window_actors().map(a => a.meta_window).map(w => {"
                            "const r = w.get_frame_rect(); return {id: w.get_id(), "
                            "title: w.get_title(), visible: !w.minimized && "
                            "w.showing_on_its_workspace(), x: r.x, y: r.y, "
                            "width: r.width, height: r.height}; })"))
                       .toUtf8())
            .array();
    }
};

} // namespace

// The class is local to this file, so callers own the result and use it through Desktop alone.
std::unique_ptr<Desktop> makeGnomeDesktop() {
    return std::make_unique<GnomeDesktop>();
}

} // namespace morvanta::e2e
