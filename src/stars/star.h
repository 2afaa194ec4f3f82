#pragma once

#include <QLabel>

namespace morvanta {

// One star of the border: a "★" that sizes itself to its glyph and is either lit or dark.
//
// A dark star stays in place and simply paints nothing: hiding and showing a widget five times a
// second per star would cost a round trip to the display server each time and announce every
// blink to assistive technology, for what is only decoration. A dark star lets the mouse through
// to the window below, as a hidden one would.
class Star : public QLabel {
    Q_OBJECT
public:
    Star(const QString &glyph, QWidget *parent) : QLabel(glyph, parent) {}

    bool isLit() const { return lit_; }
    void setLit(bool lit);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool lit_ = true;
};

} // namespace morvanta
