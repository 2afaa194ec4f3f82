#include "desktop.h"

#include "gnomedesktop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace morvanta::e2e {

// The exit code is not looked at, so callers judge by the output alone. A tool that cannot start
// yields an empty array; one still running at the deadline yields what it has written so far, and
// is killed as the QProcess goes out of scope.
QByteArray run(const QString &program, const QStringList &arguments) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(program, arguments);
    tool.waitForFinished(kDeadlineMs);
    return tool.readAllStandardOutput();
}

namespace {

class X11Desktop final : public Desktop {
public:
    QStringList programEnvironment() const override { return {"QT_QPA_PLATFORM=xcb"}; }
    QList<WindowId> visibleWindows(const QString &titlePattern) override {
        QList<WindowId> found;
        for (WId window : e2e::visibleWindows(titlePattern))
            found.append(window);
        return found;
    }
    QImage grab(WindowId window) override { return e2e::grab(WId(window)); }
    bool focus(WindowId window) override {
        activate(WId(window));
        return true;
    }
    WindowId focusedWindow() override {
        return xdotool({"getactivewindow"}).trimmed().toULongLong();
    }
    void pressKeys(const QStringList &keys) override {
        xdotool(QStringList{"key", "--clearmodifiers"} + keys);
    }
    void typeText(const QString &text) override { e2e::typeText(text); }
    void hide(WindowId window) override {
        xdotool({"windowminimize", "--sync", QString::number(window)});
    }
    void show(WindowId window) override { activate(WId(window)); }
    void resize(WindowId window, QSize size) override {
        xdotool({"windowsize", "--sync", QString::number(window), QString::number(size.width()),
                 QString::number(size.height())});
    }
};

// sway's windows are the leaves of its tree (swaymsg -t get_tree) that show a client's surface.
class SwayDesktop final : public Desktop {
public:
    QStringList programEnvironment() const override { return {"QT_QPA_PLATFORM=wayland"}; }
    QList<WindowId> visibleWindows(const QString &titlePattern) override {
        const QRegularExpression title(titlePattern);
        QList<WindowId> found;
        forEachWindow([&](const QJsonObject &window) {
            if (window["visible"].toBool() && title.match(window["name"].toString()).hasMatch())
                found.append(WindowId(window["id"].toInteger()));
        });
        return found;
    }
    QImage grab(WindowId window) override {
        QRect content;
        forEachWindow([&](const QJsonObject &node) {
            if (WindowId(node["id"].toInteger()) != window)
                return;
            const QJsonObject outer = node["rect"].toObject(),
                              inner = node["window_rect"].toObject();
            content = QRect(outer["x"].toInt() + inner["x"].toInt(),
                            outer["y"].toInt() + inner["y"].toInt(), inner["width"].toInt(),
                            inner["height"].toInt());
        });
        if (content.isEmpty())
            return {};
        const QString geometry = QStringLiteral("%1,%2 %3x%4")
                                     .arg(content.x())
                                     .arg(content.y())
                                     .arg(content.width())
                                     .arg(content.height());
        return QImage::fromData(run("grim", {"-g", geometry, "-t", "png", "-"}), "PNG");
    }
    bool focus(WindowId window) override {
        swaymsg(QStringLiteral("[con_id=%1] focus").arg(window));
        return focusArrives(window);
    }
    WindowId focusedWindow() override {
        WindowId focused = 0;
        forEachWindow([&](const QJsonObject &node) {
            if (node["focused"].toBool())
                focused = WindowId(node["id"].toInteger());
        });
        return focused;
    }
    void pressKeys(const QStringList &keys) override {
        QStringList arguments = warmUp();
        for (const QString &key : keys) {
            const QStringList parts = key.split(u'+');
            for (const QString &modifier : parts.mid(0, parts.size() - 1))
                arguments << "-M" << modifier;
            arguments << "-k" << parts.last();
            for (const QString &modifier : parts.mid(0, parts.size() - 1))
                arguments << "-m" << modifier;
        }
        run("wtype", arguments);
    }
    void typeText(const QString &text) override { run("wtype", warmUp() << "--" << text); }
    void hide(WindowId window) override {
        swaymsg(QStringLiteral("[con_id=%1] move scratchpad").arg(window));
    }
    void resize(WindowId window, QSize size) override {
        swaymsg(QStringLiteral("[con_id=%1] floating enable, resize set %2 %3")
                    .arg(window)
                    .arg(size.width())
                    .arg(size.height()));
    }
    void show(WindowId window) override {
        swaymsg(QStringLiteral("[con_id=%1] scratchpad show").arg(window));
    }
    // The session's notification service is mako.
    QList<Notification> notifications() override {
        QList<Notification> shown;
        const QJsonArray lists =
            QJsonDocument::fromJson(run(QStringLiteral("makoctl"), {QStringLiteral("list")}))
                .object()["data"]
                .toArray();
        for (const QJsonValue list : lists) {
            for (const QJsonValue notification : list.toArray())
                shown.prepend({notification["summary"]["data"].toString(),
                               notification["app-icon"]["data"].toString()});
        }
        return shown;
    }
    // As a click does, but with no pointer: the default action without an activation token.
    void clickNotification() override { run(QStringLiteral("makoctl"), {"invoke"}); }

private:
    static QByteArray swaymsg(const QString &command) { return run("swaymsg", {command}); }
    // Every wtype brings a new virtual keyboard, whose keymap the focused window learns only as
    // the first keys arrive: a modifier pressed and released first, which nothing answers,
    // carries that, and a short pause between keys lets each be read in turn.
    static QStringList warmUp() { return {"-M", "shift", "-m", "shift", "-s", "100", "-d", "20"}; }
    // If swaymsg prints nothing usable the tree is an empty object, and visit is never called.
    static void forEachWindow(const std::function<void(const QJsonObject &)> &visit) {
        const QJsonObject tree =
            QJsonDocument::fromJson(run("swaymsg", {"-r", "-t", "get_tree"})).object();
        // A std::function, because the lambda has to call itself by name.
        const std::function<void(const QJsonObject &)> walk = [&](const QJsonObject &node) {
            // Only nodes that belong to a client carry a pid; outputs, workspaces and split
            // containers are passed through, not visited.
            if (node.contains("pid"))
                visit(node);
            // Floating windows, and those in the scratchpad, hang in a list of their own and would
            // be missed with "nodes" alone.
            for (const char *children : {"nodes", "floating_nodes"}) {
                for (const QJsonValue child : node[children].toArray())
                    walk(child.toObject());
            }
        };
        walk(tree);
    }
};

} // namespace

std::unique_ptr<Desktop> Desktop::ofSession() {
    // A variable that is set but empty counts as absent. With both displays named, X11 is taken.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        if (qEnvironmentVariable("XDG_CURRENT_DESKTOP") == QLatin1String("GNOME"))
            return makeGnomeDesktop();
        return std::make_unique<SwayDesktop>();
    }
    return std::make_unique<X11Desktop>();
}

bool Desktop::focusArrives(WindowId window) {
    return QTest::qWaitFor([&] { return focusedWindow() == window; }, kDeadlineMs);
}

WindowId Desktop::waitForWindow(const QString &titlePattern, int deadlineMs) {
    // Passes the query itself rather than one result, so it can be repeated, through the
    // subclass's own override.
    return firstWindowOf([&] { return visibleWindows(titlePattern); }, deadlineMs);
}

} // namespace morvanta::e2e
