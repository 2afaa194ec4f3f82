#pragma once

#include <QObject>

class QPushButton;

namespace morvanta {

// Return and Enter click the button that has the focus, as Space does: what people expect of a
// focused button. (A button only does this by itself inside a dialog.) A held key's repeats are
// kept away by the buttons' KeyRepeatFilter, as they are from the boxes'.
class EnterClicks : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void watch(QPushButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace morvanta
