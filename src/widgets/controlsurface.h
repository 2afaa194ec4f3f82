#pragma once

#include <QPointer>
#include <QRasterWindow>

namespace morvanta {

// What the window shows over one control that changes on every frame, drawn on a small surface
// of its own above the window's: on Wayland a subsurface, committed without the window. Qt 6.4's
// Wayland backing store copies the whole window into a fresh buffer before each paint of the
// window, so a frame of three small controls would otherwise cost a copy of the whole window.
// The control stays in the window for the keyboard, the mouse and a screen reader, but the window
// no longer draws it: this surface shows the window's own pixels there (the control, and anything
// under or over it), lets the mouse through to the window, and takes no keyboard.
class ControlSurface : public QRasterWindow {
public:
    // A surface over the control on Wayland, once the control's window has its own; else none.
    // It shows while the control is in the window and the scale is a whole number (where the
    // pixels of a surface and of the window meet exactly); otherwise the window draws the
    // control itself.
    static ControlSurface *over(QWidget *control);
    explicit ControlSurface(QWidget *control);

    // The control changed: the surface shows it at the next frame.
    void showChange() { update(); }
    // The window's pixels where the surface lies, as the window would draw them.
    void paintWindowPart(QPainter &painter);
    // Where the surface lies in the window: the control, within the window.
    QRect placeInWindow() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QPointer<QWidget> control_;
};

} // namespace morvanta
