#pragma once

#include <QHash>
#include <QLineEdit>
#include <QTextLayout>

#include "panelrim.h"
#include "textstamp.h"

class QStyleOptionFrame;

namespace morvanta {

// A text box whose base colour changes often (on every frame) while nobody edits in it, like the
// running time. Once shaded, and as long as it has no focus, no selection and its text fits, it
// paints without a palette change per colour: the style's panel in that colour, then its text,
// laid out once per text, where a plain text box puts it. Being edited, it takes the colour into
// its palette and paints as a plain text box. Either way the pixels are those of a plain text box
// with that base colour, at any scale.
//
// At whole-number scales the panel's rim (its frame and rounded corners, drawn over whatever lies
// beneath) is kept per colour, a few hundred bytes each, and its inside is filled: drawing the
// style's rounded frame on every frame would cost more than everything else the box does.
class ShadedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    ShadedLineEdit(const QString &text, QWidget *parent) : QLineEdit(text, parent) {}

    QColor shade() const { return shaded_ ? shade_ : palette().color(QPalette::Base); }
    void setShade(const QColor &colour);
    // Frames whose text was stamped rather than blended glyph by glyph.
    int framesStamped() const { return stamp_.framesStamped(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // Where the text goes, as a plain text box works it out while it is not being edited.
    struct TextPlace {
        QRect clip;
        QPoint topLeft;
        bool quick = false; // the text fits and shows as laid out here
    };

    bool paintsQuickly();
    TextPlace textPlace(const QStyleOptionFrame &panel);
    void layOutText();
    void takeShadeIntoPalette();
    void paintPanel(QPainter &painter, const QStyleOptionFrame &panel);

    PanelRim drawRim(const QStyleOptionFrame &panel, int ratio) const;

    bool shaded_ = false;
    QColor shade_;
    const QStyle *checkedStyle_ = nullptr;
    bool styleSheetStyle_ = false;
    // The text laid out as the box lays it out, with what its placing needs.
    QTextLayout layout_;
    // The laid-out text as glyphs at their places: what a frame draws.
    TextStamp stamp_;
    QString laidOutText_;
    QFont laidOutFont_;
    int textHeight_ = 0;
    int ascentShift_ = 0;
    int textWidth_ = 0;
    // Left to right, and shown as typed (no character a box shows as a space).
    bool plainText_ = false;
    // The rims kept, by colour and state, for one size and scale.
    QHash<quint64, PanelRim> rims_;
    QSize rimSize_;
    qreal rimRatio_ = 0;
};

} // namespace morvanta
