#include "accessibility.h"

#include "drawing/canvas.h"
#include "stars/star.h"

#include <QAccessibleWidget>

namespace morvanta {

namespace {

class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(QWidget *surface) : QAccessibleWidget(surface) {}

    int childCount() const override { return int(controls().size()); }
    QAccessibleInterface *child(int index) const override {
        const QObjectList shown = controls();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child ? int(controls().indexOf(child->object())) : -1;
    }

private:
    QObjectList controls() const {
        QObjectList shown;
        for (QObject *child : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (control && !control->isWindow() && !qobject_cast<Star *>(control))
                shown.append(control);
        }
        return shown;
    }
};

} // namespace

QAccessibleInterface *surfaceAccessible(const QString &, QObject *object) {
    auto *surface = qobject_cast<Canvas *>(object);
    return surface ? new SurfaceAccessible(surface) : nullptr;
}

void installSurfaceAccessible() {
    QAccessible::installFactory(surfaceAccessible); // Qt keeps each factory once
}

} // namespace morvanta
