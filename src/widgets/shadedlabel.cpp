#include "shadedlabel.h"

#include <QPaintEvent>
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
    const qreal ratio = devicePixelRatioF();
    if (text() != lookText_ || size() != lookSize_ || ratio != lookRatio_) {
        looks_.clear();
        lookText_ = text();
        lookSize_ = size();
        lookRatio_ = ratio;
    }
    QPainter painter(this);
    painter.drawImage(event->rect(),
                      looks_.look(shade_.rgb(), [this, ratio] { return drawLook(ratio); }),
                      QRectF(event->rect().topLeft() * ratio, event->rect().size() * ratio));
}

void ShadedLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        looks_.clear();
    QLabel::changeEvent(event);
}

QImage ShadedLabel::drawLook(qreal pixelRatio) const {
    // Drawn as a plain label draws itself: its background, then its text where it puts it.
    QImage look(size() * pixelRatio, QImage::Format_RGB32);
    look.setDevicePixelRatio(pixelRatio);
    QPainter painter(&look);
    painter.fillRect(rect(), shade_);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int flags = int(alignment()) | Qt::TextForceLeftToRight;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, flags, text());
    return look;
}

} // namespace morvanta
