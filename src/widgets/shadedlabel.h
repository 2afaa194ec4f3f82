#pragma once

#include <QLabel>
#include <QTextLayout>

#include "shaded.h"

namespace morvanta {

// A label whose background colour changes often (on every frame) while its text rarely does.
// Once shaded, it paints its background from the colour it holds and its caption as a plain label
// does, laid out once per caption, so a new colour costs neither a palette change nor a new
// layout, and it keeps nothing per colour. The pixels are those of a plain label with that
// background colour, at any scale and in whatever colour group the window is.
class ShadedLabel : public Shaded<QLabel> {
    Q_OBJECT
public:
    ShadedLabel(const QString &caption, QWidget *parent) : Shaded(caption, parent) {}

    void setBackgroundColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the caption is drawn: the label's text area, and how it is laid out in it.
    QRect textArea() const;
    int textFlags() const;
    // True when the caption is laid out here exactly as a plain label lays it out.
    bool layOutCaption(const QRect &area, const QFont &font);

    // The caption laid out; its glyphs at their places are the stamp's.
    QTextLayout layout_;
    QString laidOutText_;
    QFont laidOutFont_;
    QRect laidOutArea_;
    QRectF laidOutBounds_;
};

} // namespace morvanta
