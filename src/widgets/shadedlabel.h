#pragma once

#include <QGlyphRun>
#include <QLabel>
#include <QList>
#include <QTextLayout>

#include "textstamp.h"

namespace morvanta {

// A label whose background colour changes often (on every frame) while its text rarely does.
// Once shaded, it paints its background from the colour it holds and its caption as a plain label
// does, laid out once per caption, so a new colour costs neither a palette change nor a new
// layout, and it keeps nothing per colour. The pixels are those of a plain label with that
// background colour, at any scale and in whatever colour group the window is.
class ShadedLabel : public QLabel {
    Q_OBJECT
public:
    ShadedLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent) {}

    QColor shade() const { return shaded_ ? shade_ : palette().color(backgroundRole()); }
    void setShade(const QColor &colour);
    // Frames whose caption was stamped rather than blended glyph by glyph.
    int framesStamped() const { return stamp_.framesStamped(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the caption is drawn: the label's text area, and how it is laid out in it.
    QRect textArea() const;
    int textFlags() const;
    // True when the caption is laid out here exactly as a plain label lays it out.
    bool layOutCaption(const QRect &area, const QFont &font);

    bool shaded_ = false;
    QColor shade_;
    QTextLayout layout_;
    // The laid-out caption as glyphs at their places: what a frame draws.
    TextStamp stamp_;
    QString laidOutText_;
    QFont laidOutFont_;
    QRect laidOutArea_;
    QRectF laidOutBounds_;
};

} // namespace morvanta
