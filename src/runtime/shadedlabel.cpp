#include "shadedlabel.h"

#include <QPaintEvent>
#include <QPainter>

namespace morvanta {

namespace {
// More colours than one cycle has: a label never keeps more looks than this.
constexpr int kMostLooks = 64;
} // namespace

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
    painter.drawImage(event->rect(), look(devicePixelRatioF()),
                      QRectF(event->rect().topLeft() * devicePixelRatioF(),
                             event->rect().size() * devicePixelRatioF()));
}

void ShadedLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        looks_.clear();
    QLabel::changeEvent(event);
}

QImage ShadedLabel::look(qreal pixelRatio) {
    if (text() != lookText_ || size() != lookSize_ || pixelRatio != lookRatio_ ||
        looks_.size() >= kMostLooks) {
        looks_.clear();
        lookText_ = text();
        lookSize_ = size();
        lookRatio_ = pixelRatio;
    }
    QImage &kept = looks_[shade_.rgb()];
    if (kept.isNull()) {
        // Drawn as a plain label draws itself: its background, then its text where it puts it.
        kept = QImage(size() * pixelRatio, QImage::Format_RGB32);
        kept.setDevicePixelRatio(pixelRatio);
        QPainter painter(&kept);
        painter.fillRect(rect(), shade_);
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        int flags = int(alignment()) | Qt::TextForceLeftToRight;
        if (wordWrap())
            flags |= Qt::TextWordWrap;
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(area, flags, text());
    }
    return kept;
}

} // namespace morvanta
