#include "shadedlabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace morvanta {

void ShadedLabel::setShade(const QColor &colour) {
    if (shaded_ && colour == shade_)
        return;
    if (!shaded_) {
        shaded_ = true;
        // The label covers itself whole from now on: nothing below it needs painting first.
        setAutoFillBackground(false);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    shade_ = colour;
    update();
}

void ShadedLabel::paintEvent(QPaintEvent *event) {
    if (!shaded_) {
        QLabel::paintEvent(event);
        return;
    }
    // As a plain label paints a plain-text caption: its background, then the text where it puts
    // it, in the colours of the window's present state (active, inactive, disabled).
    QPainter painter(this);
    painter.fillRect(rect(), shade_);
    QStyleOption option;
    option.initFrom(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int flags =
        int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), text(),
                          foregroundRole());
}

} // namespace morvanta
