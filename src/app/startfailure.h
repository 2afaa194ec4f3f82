#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace morvanta {

// Held while the application object is made. Qt's messages are kept back meanwhile: should no
// platform start, the program ends with the one line above and status 1 instead of Qt's page of
// plugin errors; otherwise they are passed on as usual when the guard ends.
class StartFailureGuard {
public:
    StartFailureGuard();
    ~StartFailureGuard();
    StartFailureGuard(const StartFailureGuard &) = delete;
    StartFailureGuard &operator=(const StartFailureGuard &) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler usual_;
    struct Kept {
        QtMsgType type;
        QString category;
        QString message;
    };
    QList<Kept> kept_;
};

} // namespace morvanta
