#pragma once

#include <QEvent>
#include <QObject>

namespace morvanta::testing {

// Counts the events of one type that the objects it is installed on receive.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : type_(type) {}
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == type_)
            ++count;
        return false;
    }

private:
    QEvent::Type type_;
};

} // namespace morvanta::testing
