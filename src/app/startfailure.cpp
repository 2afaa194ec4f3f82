/*
 * Holds back Qt's messages while a guard lives, and decides their fate by how the start ends. If a
 * fatal message arrives, the kept ones and the fatal one are searched for the platform plugins
 * that failed, a single line with the reasons goes to stderr, and the process ends with status 1.
 * If none arrives, the guard's destructor puts the earlier handler back and hands it the kept
 * messages in their order. The handler reaches the guard through one file-wide pointer, so only
 * one guard may live at a time.
 */
#include "startfailure.h"

#include "product/product.h"

#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>

namespace morvanta {

namespace {

// What the user is told when no window can open: one line naming what failed, read from the
// messages Qt gave while it tried its platforms (in order) and from the environment they read.
struct StartEnvironment {
    QString x11Display;     // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
};

// Qt's message handler is a plain function; the guard that is keeping messages is found here.
// Set only while a guard lives, during the making of the application object.
StartFailureGuard *activeGuard = nullptr;

// A missing plugin is reported as such before any display is considered. For an installed "xcb"
// with DISPLAY set to ":5" the result is "the X display :5 could not be reached".
QString reasonForPlatform(const QString &plugin, bool installed, const StartEnvironment &env) {
    if (!installed)
        return QStringLiteral("the platform plugin \"%1\" is not installed").arg(plugin);
    if (plugin == u"xcb") {
        return env.x11Display.isEmpty()
                   ? QStringLiteral("no X display is named (DISPLAY is unset)")
                   : QStringLiteral("the X display %1 could not be reached").arg(env.x11Display);
    }
    if (plugin.startsWith(u"wayland")) {
        // With WAYLAND_DISPLAY unset, Wayland clients try the socket wayland-0, so that is the
        // name to report.
        const QString socket =
            env.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : env.waylandDisplay;
        return QStringLiteral("the Wayland display %1 could not be reached").arg(socket);
    }
    return QStringLiteral("the platform plugin \"%1\" could not start").arg(plugin);
}

QString describeStartFailure(const QStringList &messages, const StartEnvironment &environment) {
    static const QRegularExpression notFound(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression notLoaded(
        QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
    QStringList reasons;
    for (const QString &message : messages) {
        if (const auto found = notFound.match(message); found.hasMatch())
            reasons << reasonForPlatform(found.captured(1), false, environment);
        else if (const auto loaded = notLoaded.match(message); loaded.hasMatch())
            reasons << reasonForPlatform(loaded.captured(1), true, environment);
    }
    // A plugin that was tried twice gives the same text twice; the first stays, which keeps the
    // order of the attempts.
    reasons.removeDuplicates();
    if (reasons.isEmpty())
        reasons << QStringLiteral("no platform plugin could be started");
    // Both values go into one arg() call, so a "%1" inside a reason, say from DISPLAY, is not
    // taken for a placeholder.
    return QStringLiteral("%1: cannot open the window: %2")
        .arg(QLatin1String(product::kExecutable), reasons.join(QStringLiteral("; ")));
}

} // namespace

StartFailureGuard::StartFailureGuard() {
    // Set before the handler is installed, so that the first message already finds its guard.
    activeGuard = this;
    usual_ = qInstallMessageHandler(handle);
}

StartFailureGuard::~StartFailureGuard() {
    // Restored before the replay, or the messages would come back to handle() instead of being
    // shown.
    qInstallMessageHandler(usual_);
    activeGuard = nullptr;
    for (const Kept &kept : kept_) {
        // The log context stores only the pointer, so these bytes must outlive the call below.
        const QByteArray category = kept.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        if (usual_)
            usual_(kept.type, context, kept.message);
        else
            std::fprintf(stderr, "%s\n",
                         qPrintable(qFormatLogMessage(kept.type, context, kept.message)));
    }
}

void StartFailureGuard::handle(QtMsgType type, const QMessageLogContext &context,
                               const QString &message) {
    StartFailureGuard *guard = activeGuard;
    if (type != QtFatalMsg) {
        if (guard)
            guard->kept_.append({type, QString::fromUtf8(context.category), message});
        // The category is copied above because the context's pointer need not outlive this call.
        return;
    }
    QStringList messages;
    if (guard) {
        for (const Kept &kept : guard->kept_)
            messages << kept.message;
    }
    messages << message;
    const StartEnvironment environment{qEnvironmentVariable("DISPLAY"),
                                       qEnvironmentVariable("WAYLAND_DISPLAY")};
    std::fprintf(stderr, "%s\n", qPrintable(describeStartFailure(messages, environment)));
    // Ends the process before Qt can abort on the fatal message. No destructors run, so the kept
    // messages are not replayed after the line.
    std::_Exit(1);
}

} // namespace morvanta
