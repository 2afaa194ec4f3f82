#include "fittedcaption.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

namespace morvanta {

namespace {

// The height the caption's lines take, wrapped as the label wraps them.
qreal heightOf(const QLabel &label, const QFont &font) {
    const QRectF room(0, 0, label.contentsRect().width(), 1e6);
    return QFontMetricsF(font, &label)
        .boundingRect(room, int(label.alignment()) | Qt::TextWordWrap, label.text())
        .height();
}

} // namespace

void fitCaption(QLabel *label, const QFont &desktops, qreal drawnForPointSize, int openHeight) {
    // No larger than it was drawn for (the usual case, at start-up): nothing to measure.
    if (desktops.pointSizeF() <= drawnForPointSize) {
        label->setFont(QFont());
        return;
    }
    QFont drawnFor = desktops;
    drawnFor.setPointSizeF(drawnForPointSize);
    const qreal room = std::max<qreal>(openHeight, heightOf(*label, drawnFor));
    QFont fitted = desktops;
    while (heightOf(*label, fitted) > room && fitted.pointSizeF() - 0.5 >= drawnForPointSize)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    if (fitted.pointSizeF() == desktops.pointSizeF())
        label->setFont(QFont()); // inherited: the desktop's, and whatever it becomes
    else
        label->setFont(fitted);
}

} // namespace morvanta
