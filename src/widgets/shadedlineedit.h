#pragma once

#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QStyle>
#include <QTextLayout>

#include "shaded.h"

class QStyleOptionFrame;

namespace morvanta {

// A text box whose base colour changes often (on every frame) while nobody edits in it, like the
// running time. Once shaded, and as long as it has no focus, no selection and its text fits, it
// paints without a palette change per colour: the style's panel in that colour, then its text,
// laid out once per text, where a plain text box puts it. Being edited, it takes the colour into
// its palette and paints as a plain text box. Either way the pixels are those of a plain text box
// with that base colour, at any scale. Which way it paints is settled when something that decides
// it changes (the colour, the text, focus, selection, size, font, style, direction, a widget
// beside the text); an echo mode, input mask, placeholder or alignment is set before shading.
//
// At whole-number scales the style's panel is kept per colour and state as a small picture and
// stretched to the box's size: drawing the style's rounded frame on every frame would cost more
// than everything else the box does. A change of palette, style or scale drops what was kept.
class ShadedLineEdit : public Shaded<QLineEdit> {
    Q_OBJECT
public:
    ShadedLineEdit(const QString &text, QWidget *parent);

    void setBackgroundColour(const QColor &colour);
    // Panels kept for stretching (for tests that must know the cheap way is taken).
    int panelsKept() const { return int(panels_.size()); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    // Where the text goes, as a plain text box works it out while it is not being edited.
    struct TextPlace {
        QRect clip;
        QPoint topLeft;
        bool quick = false; // the text fits and shows as laid out here
    };

    bool paintsQuickly() const;
    TextPlace textPlace(const QStyleOptionFrame &panel) const;
    void layOutText();
    // Where it will paint as a plain box, its background colour goes into its palette first.
    void settlePaintWay();
    void takeBackgroundIntoPalette();
    // The theme's text colour in a state, before any background colour made it readable.
    QColor themeText(QPalette::ColorGroup group) const;
    void paintPanel(QPainter &painter, const QStyleOptionFrame &panel);
    // The style's panel in the box's colour and state, small, for stretching; null where
    // stretching would not give the style's own pixels.
    QImage panelPicture(const QStyleOptionFrame &panel, int ratio);
    void dropPanels();

    bool styleSheetStyle_ = false;
    // The text laid out as the box lays it out, with what its placing needs; its glyphs at their
    // places are the stamp's.
    QTextLayout layout_;
    QString laidOutText_;
    QFont laidOutFont_;
    int textHeight_ = 0;
    int ascentShift_ = 0;
    int textWidth_ = 0;
    // Left to right, and shown as typed (no character a box shows as a space).
    bool plainText_ = false;
    // The panels kept, by colour and state, for one size and scale and the present palette and
    // style; the states for which stretching was checked, and whether the style's panel stretches.
    QHash<quint64, QImage> panels_;
    QList<QStyle::State> statesChecked_;
    QSize panelsSize_;
    int panelsRatio_ = 0;
    bool stretches_ = true;
};

} // namespace morvanta
