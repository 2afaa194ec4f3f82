#pragma once

#include <QLabel>

namespace morvanta {

// A label whose background colour changes often (on every frame) while its text rarely does.
// Once shaded, it paints its background from the colour it holds and its text as a plain label
// does, so a new colour costs no palette change, and it keeps nothing per colour. The pixels are
// those of a plain label with that background colour, in whatever colour group the window is.
class ShadedLabel : public QLabel {
    Q_OBJECT
public:
    ShadedLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent) {}

    QColor shade() const { return shaded_ ? shade_ : palette().color(backgroundRole()); }
    void setShade(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool shaded_ = false;
    QColor shade_;
};

} // namespace morvanta
