#include "shadedlabel.h"

#include <QPainter>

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
    QPainter painter(this);
    painter.fillRect(rect(), shade_);
    // The same text where a plain label puts it: at the top left of its contents, wrapped to them.
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (layout_.text() != text() || layout_.textWidth() != area.width()) {
        layout_.setText(text());
        layout_.setTextFormat(Qt::PlainText);
        layout_.setTextWidth(wordWrap() ? area.width() : -1);
        layout_.prepare(QTransform(), font());
    }
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    painter.drawStaticText(area.topLeft(), layout_);
}

} // namespace morvanta
