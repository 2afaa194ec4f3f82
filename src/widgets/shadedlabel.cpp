#include "shadedlabel.h"

#include "readabletext.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLine>
#include <cmath>

namespace morvanta {

void ShadedLabel::setBackgroundColour(const QColor &colour) {
    if (shaded_ && colour == background_)
        return;
    if (!shaded_) {
        shaded_ = true;
        // The label covers itself whole from now on: nothing below it needs painting first.
        setAutoFillBackground(false);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    background_ = colour;
    update();
}

QRect ShadedLabel::textArea() const {
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

int ShadedLabel::textFlags() const {
    int flags =
        int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    return flags;
}

bool ShadedLabel::layOutCaption(const QRect &area, const QFont &font) {
    const QString caption = text();
    // Laid out here: a plain caption at the top left, in lines as wide as the label. Anything
    // else is drawn the plain label's way on every frame.
    const bool plain =
        isEnabled() && !caption.isEmpty() && alignment() == (Qt::AlignLeft | Qt::AlignTop) &&
        !caption.contains(QLatin1Char('&')) && !caption.contains(QLatin1Char('\t')) &&
        !caption.contains(QLatin1Char('\n')) && !caption.isRightToLeft();
    if (!plain)
        return false;
    if (caption == laidOutText_ && font == laidOutFont_ && area == laidOutArea_)
        return true;
    laidOutText_ = caption;
    laidOutFont_ = font;
    laidOutArea_ = area;
    layout_.clearLayout();
    layout_.setText(caption);
    layout_.setFont(font);
    layout_.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    if (!wordWrap())
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    // Line by line as a painter lays out text in a rectangle: each line on a whole pixel, the
    // font's leading between lines, no more lines than reach the bottom.
    const qreal lineWidth = wordWrap() ? qMax<qreal>(0, area.width()) : 0x01000000;
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading, width = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = qMax(width, line.naturalTextWidth());
        if (height >= area.height())
            break;
    }
    layout_.endLayout();
    stamp_.setGlyphs(layout_.glyphRuns());
    laidOutBounds_ = QRectF(area.x(), area.y(), width, height);
    return true;
}

void ShadedLabel::paintEvent(QPaintEvent *event) {
    if (!shaded_) {
        QLabel::paintEvent(event);
        return;
    }
    // As a plain label paints a plain-text caption: its background, then the text where it puts
    // it, in the colours of the window's present state (active, inactive, disabled).
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    QStyleOption option;
    option.initFrom(this);
    option.palette.setColor(foregroundRole(),
                            readableOn(background_, option.palette.color(foregroundRole())));
    const QRect area = textArea();
    if (!layOutCaption(area, painter.font())) {
        style()->drawItemText(&painter, area, textFlags(), option.palette, isEnabled(), text(),
                              foregroundRole());
        return;
    }
    if (!QRectF(area).contains(laidOutBounds_))
        painter.setClipRect(area, Qt::IntersectClip);
    const QBrush &textBrush = option.palette.brush(foregroundRole());
    if (textBrush.style() == Qt::SolidPattern) {
        stamp_.draw(painter, area.topLeft(), textBrush.color(), background_);
        return;
    }
    painter.setPen(QPen(textBrush, painter.pen().widthF()));
    for (const QGlyphRun &run : stamp_.glyphs())
        painter.drawGlyphRun(area.topLeft(), run);
}

} // namespace morvanta
