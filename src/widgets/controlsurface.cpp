#include "controlsurface.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace morvanta {

ControlSurface *ControlSurface::over(QWidget *control) {
    if (!control->window()->windowHandle() ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    return new ControlSurface(control);
}

ControlSurface::ControlSurface(QWidget *control)
    : QRasterWindow(control->window()->windowHandle()), control_(control) {
    setFlag(Qt::WindowDoesNotAcceptFocus);
    // An input region wholly outside the surface: the pointer goes to the window below.
    setMask(QRegion(-1, -1, 1, 1));
    // Moved or resized, the control or anything it lies in moves the surface.
    for (QWidget *holder = control; holder; holder = holder->parentWidget())
        holder->installEventFilter(this);
    connect(parent(), &QWindow::screenChanged, this, &ControlSurface::place);
    place();
}

QRect ControlSurface::placeInWindow() const {
    if (!control_)
        return {};
    const QWidget *window = control_->window();
    return QRect(control_->mapTo(window, QPoint()), control_->size()) & window->rect();
}

void ControlSurface::place() {
    if (!control_)
        return;
    const QRect place = placeInWindow();
    // At a fractional scale the surface's pixels and the window's need not meet exactly.
    const qreal ratio = parent()->devicePixelRatio();
    const bool shows = !place.isEmpty() && ratio == std::round(ratio);
    // Where the surface shows, the control's own repaints would repaint the window: they come
    // here instead, with the next frame. Elsewhere the window draws the control.
    if (control_->updatesEnabled() == shows)
        control_->setUpdatesEnabled(!shows);
    if (!shows) {
        hide();
        return;
    }
    if (geometry() != place)
        setGeometry(place);
    if (!isVisible())
        show();
    update();
}

void ControlSurface::paintWindowPart(QPainter &painter) {
    if (!control_)
        return;
    // The window draws no widget whose updates are off, and turning them on through
    // setUpdatesEnabled would repaint the window: the control is drawn for this paint only.
    const bool updatesOff = !control_->updatesEnabled();
    control_->setAttribute(Qt::WA_UpdatesDisabled, false);
    control_->window()->render(&painter, QPoint(), QRegion(placeInWindow()),
                               QWidget::DrawWindowBackground | QWidget::DrawChildren);
    control_->setAttribute(Qt::WA_UpdatesDisabled, updatesOff);
}

void ControlSurface::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paintWindowPart(painter);
}

bool ControlSurface::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        place();
    return QRasterWindow::eventFilter(watched, event);
}

} // namespace morvanta
