#include "shadedlineedit.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLine>
#include <cmath>

namespace morvanta {

namespace {

// The room a plain text box leaves beside its text.
constexpr int kHorizontalMargin = 2;
// How far in from the edges the style's panel draws anything but its base colour.
constexpr int kRimWidth = 3;
// More than one colour cycle (51 steps) has.
constexpr int kMostRims = 64;

// Characters a plain text box shows as spaces; a text holding any is left to the box itself.
bool showsAsTyped(const QString &text) {
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            return false;
    }
    return true;
}

} // namespace

void ShadedLineEdit::setShade(const QColor &colour) {
    if (shaded_ && colour == shade_)
        return;
    shaded_ = true;
    shade_ = colour;
    // Being edited, the box paints from its palette. (Any other case where it must is rare, and
    // is caught when it paints.)
    if (hasFocus())
        takeShadeIntoPalette();
    update();
}

bool ShadedLineEdit::paintsQuickly() {
    if (style() != checkedStyle_) {
        checkedStyle_ = style();
        styleSheetStyle_ = style()->inherits("QStyleSheetStyle");
    }
    // Widgets of its own are those beside the text: a clear button, actions.
    return shaded_ && !hasFocus() && !hasSelectedText() && echoMode() == Normal &&
           inputMask().isEmpty() && placeholderText().isEmpty() &&
           alignment() == (Qt::AlignLeft | Qt::AlignVCenter) &&
           layoutDirection() == Qt::LeftToRight && !styleSheetStyle_ &&
           !findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

void ShadedLineEdit::paintEvent(QPaintEvent *event) {
    if (!shaded_) {
        QLineEdit::paintEvent(event);
        return;
    }
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const TextPlace place = paintsQuickly() ? textPlace(panel) : TextPlace();
    if (!place.quick) {
        // Being edited: the box as it paints itself, from its palette.
        takeShadeIntoPalette();
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    panel.palette.setColor(QPalette::Base, shade_);
    paintPanel(painter, panel);
    painter.setClipRect(place.clip);
    stamp_.draw(painter, place.topLeft, palette().text().color(), shade_);
}

void ShadedLineEdit::paintPanel(QPainter &painter, const QStyleOptionFrame &panel) {
    const qreal ratio = devicePixelRatioF();
    const QRect inside = rect().adjusted(kRimWidth, kRimWidth, -kRimWidth, -kRimWidth);
    // Kept strips give the plain box's pixels exactly at whole-number scales; between device
    // pixels nothing kept can be exact, and there the panel is drawn afresh.
    if (ratio != std::floor(ratio) || inside.isEmpty()) {
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        return;
    }
    if (size() != rimSize_ || ratio != rimRatio_ || rims_.size() >= kMostRims) {
        rims_.clear();
        rimSize_ = size();
        rimRatio_ = ratio;
    }
    const quint64 key = quint64(shade_.rgba()) << 32 | quint32(int(panel.state));
    auto kept = rims_.constFind(key);
    if (kept == rims_.constEnd())
        kept = rims_.insert(key, drawRim(panel, int(ratio)));
    painter.fillRect(inside, shade_);
    kept->draw(painter);
}

PanelRim ShadedLineEdit::drawRim(const QStyleOptionFrame &panel, int ratio) const {
    QImage whole(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(ratio);
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    }
    return PanelRim(whole, kRimWidth, ratio);
}

ShadedLineEdit::TextPlace ShadedLineEdit::textPlace(const QStyleOptionFrame &panel) {
    layOutText();
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    // Centred upright, at the left, as a box not being edited shows its text.
    const QRect line(contents.x() + kHorizontalMargin,
                     contents.y() + (contents.height() - textHeight_ + 1) / 2,
                     contents.width() - 2 * kHorizontalMargin, textHeight_);
    return {contents, line.topLeft() - QPoint(0, ascentShift_),
            plainText_ && textWidth_ <= line.width()};
}

void ShadedLineEdit::layOutText() {
    const QString text = displayText();
    if (text == laidOutText_ && font() == laidOutFont_ && layout_.lineCount() == 1)
        return;
    laidOutText_ = text;
    laidOutFont_ = font();
    layout_.clearLayout();
    layout_.setCacheEnabled(true);
    layout_.setFont(font());
    layout_.setText(text);
    QTextOption option = layout_.textOption();
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.beginLayout();
    const QTextLine line = layout_.createLine();
    layout_.endLayout();
    stamp_.setGlyphs(layout_.glyphRuns());
    const QFontMetrics metrics = fontMetrics();
    textHeight_ = std::max(metrics.boundingRect(text).height(), metrics.height());
    ascentShift_ = qRound(line.ascent()) - metrics.ascent();
    textWidth_ = qRound(line.naturalTextWidth()) + 1;
    plainText_ = showsAsTyped(text) && !text.isRightToLeft();
}

void ShadedLineEdit::takeShadeIntoPalette() {
    if (palette().color(QPalette::Base) == shade_)
        return;
    QPalette shaded = palette();
    shaded.setColor(QPalette::Base, shade_);
    setPalette(shaded);
}

void ShadedLineEdit::focusInEvent(QFocusEvent *event) {
    // Edited, the box paints as a plain one, from its palette.
    if (shaded_)
        takeShadeIntoPalette();
    QLineEdit::focusInEvent(event);
}

} // namespace morvanta
