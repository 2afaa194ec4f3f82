#include "shadedlineedit.h"

#include "readabletext.h"

#include <QEvent>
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
// How far in from the edges the style's panel draws anything but its base colour, and the
// smallest panel that holds its whole rim with one line between: that line is what stretches.
constexpr int kRimWidth = 3;
constexpr int kSmallPanel = 2 * kRimWidth + 1;
constexpr QMargins kRim(kRimWidth, kRimWidth, kRimWidth, kRimWidth);
// More than one colour cycle (51 steps) has.
constexpr int kMostPanels = 64;

// A small panel stretched to the target as a nine-patch: its corners as drawn, its edges
// stretched along, its inside filled with the base colour. (qDrawBorderPixmap does the same, but
// saves and restores the painter around each of its nine pieces, which at 2x cost twice what the
// rest of the panel does; and a fill is cheaper than stretching the inside.)
void stretch(QPainter &painter, const QImage &small, const QRect &target, const QColor &base) {
    const int rim = kRimWidth, from = rim * int(small.devicePixelRatio());
    const int width = small.width(), height = small.height();
    const QRect inside = target - kRim;
    const int left = target.left(), top = target.top();
    const int right = inside.right() + 1, bottom = inside.bottom() + 1;
    const QRect fromInside(from, from, width - 2 * from, height - 2 * from);
    painter.fillRect(inside, base);
    painter.drawImage(QRect(left, top, rim, rim), small, QRect(0, 0, from, from));
    painter.drawImage(QRect(right, top, rim, rim), small, QRect(width - from, 0, from, from));
    painter.drawImage(QRect(left, bottom, rim, rim), small, QRect(0, height - from, from, from));
    painter.drawImage(QRect(right, bottom, rim, rim), small,
                      QRect(width - from, height - from, from, from));
    painter.drawImage(QRect(inside.left(), top, inside.width(), rim), small,
                      QRect(from, 0, fromInside.width(), from));
    painter.drawImage(QRect(inside.left(), bottom, inside.width(), rim), small,
                      QRect(from, height - from, fromInside.width(), from));
    painter.drawImage(QRect(left, inside.top(), rim, inside.height()), small,
                      QRect(0, from, from, fromInside.height()));
    painter.drawImage(QRect(right, inside.top(), rim, inside.height()), small,
                      QRect(width - from, from, from, fromInside.height()));
}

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

ShadedLineEdit::ShadedLineEdit(const QString &text, QWidget *parent) : Shaded(text, parent) {
    styleSheetStyle_ = style()->inherits("QStyleSheetStyle");
    layOutText();
    connect(this, &QLineEdit::textChanged, this, [this] {
        layOutText();
        settlePaintWay();
    });
    connect(this, &QLineEdit::selectionChanged, this, &ShadedLineEdit::settlePaintWay);
}

void ShadedLineEdit::setBackgroundColour(const QColor &colour) {
    if (shaded_ && colour == background_)
        return;
    shaded_ = true;
    background_ = colour;
    settlePaintWay();
    update();
}

bool ShadedLineEdit::paintsQuickly() const {
    // Widgets of its own are those beside the text: a clear button, actions.
    return shaded_ && !hasFocus() && !hasSelectedText() && echoMode() == Normal &&
           inputMask().isEmpty() && placeholderText().isEmpty() &&
           alignment() == (Qt::AlignLeft | Qt::AlignVCenter) &&
           layoutDirection() == Qt::LeftToRight && !styleSheetStyle_ &&
           !findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

void ShadedLineEdit::settlePaintWay() {
    if (!shaded_)
        return;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    if (!paintsQuickly() || !textPlace(panel).quick)
        takeBackgroundIntoPalette();
}

void ShadedLineEdit::paintEvent(QPaintEvent *event) {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const TextPlace place = paintsQuickly() ? textPlace(panel) : TextPlace();
    if (!place.quick) {
        // Not shaded, or being edited: the box as it paints itself, from its palette, which
        // holds the background colour already.
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    panel.palette.setColor(QPalette::Base, background_);
    paintPanel(painter, panel);
    painter.setClipRect(place.clip);
    stamp_.draw(painter, place.topLeft,
                readableOn(background_, themeText(palette().currentColorGroup())), background_);
}

void ShadedLineEdit::paintPanel(QPainter &painter, const QStyleOptionFrame &panel) {
    const qreal ratio = devicePixelRatioF();
    // A picture stretched between device pixels cannot be exact: there the panel is drawn afresh.
    const QImage picture =
        ratio == std::floor(ratio) && width() > kSmallPanel && height() > kSmallPanel
            ? panelPicture(panel, int(ratio))
            : QImage();
    if (picture.isNull())
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    else
        stretch(painter, picture, rect(), background_);
}

QImage ShadedLineEdit::panelPicture(const QStyleOptionFrame &panel, int ratio) {
    if (size() != panelsSize_ || ratio != panelsRatio_) {
        dropPanels();
        panelsSize_ = size();
        panelsRatio_ = ratio;
    }
    if (panels_.size() >= kMostPanels)
        panels_.clear();
    if (!stretches_)
        return {};
    const quint64 key = quint64(background_.rgba()) << 32 | quint32(int(panel.state));
    if (const auto kept = panels_.constFind(key); kept != panels_.constEnd())
        return *kept;
    const auto drawn = [&](const QSize &size) {
        QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        QStyleOptionFrame sized = panel;
        sized.rect = QRect(QPoint(0, 0), size);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &sized, &painter, this);
        return picture;
    };
    // Kept as a copy: an image once painted on holds a paint engine of its own (some kilobytes)
    // for as long as it lives.
    const QImage small = drawn(QSize(kSmallPanel, kSmallPanel)).copy();
    // A style whose panel is not its corners and edges repeated (a gradient, say) is drawn as it
    // is, every frame. Checked once for each state: the colour changes only the inside.
    if (!statesChecked_.contains(panel.state)) {
        QImage stretched(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        stretched.setDevicePixelRatio(ratio);
        stretched.fill(Qt::transparent);
        {
            QPainter painter(&stretched);
            stretch(painter, small, rect(), background_);
        }
        if (stretched != drawn(size())) {
            stretches_ = false;
            panels_.clear();
            return {};
        }
        statesChecked_.append(panel.state);
    }
    return *panels_.insert(key, small);
}

ShadedLineEdit::TextPlace ShadedLineEdit::textPlace(const QStyleOptionFrame &panel) const {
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

void ShadedLineEdit::takeBackgroundIntoPalette() {
    if (palette().color(QPalette::Base) == background_)
        return;
    // The text in each state in the theme's colour where it reads on the background colour.
    QPalette shaded = palette();
    shaded.setColor(QPalette::Base, background_);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        shaded.setColor(group, QPalette::Text, readableOn(background_, themeText(group)));
    setPalette(shaded);
}

QColor ShadedLineEdit::themeText(QPalette::ColorGroup group) const {
    // The window's: this box's own palette holds the text made readable on an earlier background
    // colour once the box has been edited.
    const QPalette theme = parentWidget() ? parentWidget()->palette() : QPalette();
    return theme.color(group, QPalette::Text);
}

void ShadedLineEdit::changeEvent(QEvent *event) {
    // The panel's rim takes its colours from the palette and its shape from the style.
    switch (event->type()) {
    case QEvent::StyleChange:
        styleSheetStyle_ = style()->inherits("QStyleSheetStyle");
        dropPanels();
        settlePaintWay();
        break;
    case QEvent::PaletteChange:
        dropPanels();
        break;
    case QEvent::FontChange:
        layOutText();
        settlePaintWay();
        break;
    case QEvent::LayoutDirectionChange:
        settlePaintWay();
        break;
    default:
        break;
    }
    Shaded::changeEvent(event);
}

void ShadedLineEdit::resizeEvent(QResizeEvent *event) {
    QLineEdit::resizeEvent(event);
    settlePaintWay();
}

void ShadedLineEdit::childEvent(QChildEvent *event) {
    QLineEdit::childEvent(event);
    if (event->added())
        settlePaintWay();
}

void ShadedLineEdit::dropPanels() {
    panels_.clear();
    statesChecked_.clear();
    stretches_ = true;
}

void ShadedLineEdit::focusInEvent(QFocusEvent *event) {
    // Edited, the box paints as a plain one, from its palette.
    settlePaintWay();
    QLineEdit::focusInEvent(event);
}

} // namespace morvanta
