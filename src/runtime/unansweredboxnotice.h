#pragma once

#include <QObject>
#include <QTimer>

class QMessageBox;

namespace morvanta {

// A box that must not be missed, on a desktop that cannot keep it above other windows (a Wayland
// desktop lets no window stay on top): while it stands unanswered and another window has the
// keyboard, the desktop's notification service shows its title and text, with the program's icon
// and the desktop's alarm sound, and clicking that notification brings the box back. The
// notification takes no keys, so nothing typed elsewhere is lost.
class UnansweredBoxNotice : public QObject {
    Q_OBJECT
public:
    // Watches the box, as its child, where the desktop needs it; elsewhere does nothing.
    static void watch(QMessageBox *box);

    explicit UnansweredBoxNotice(QMessageBox *box);
    ~UnansweredBoxNotice() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void activationToken(uint id, const QString &token);
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    void notifyIfStillUnseen();
    void withdraw();

    QMessageBox *box_;
    // A focus that moves on and back at once (a menu, a window manager's own switch) is no
    // reason to notify: the box must stay out of focus this long first.
    QTimer settling_;
    uint shownId_ = 0;
    bool asking_ = false;
    bool withdrawnWhileAsking_ = false;
    // What the service gave to bring the box forward with, for the click that follows.
    QString activationToken_;
};

} // namespace morvanta
