#pragma once

#include "looks.h"

#include <QLabel>

namespace morvanta {

// A label whose background colour changes often (on every frame) while its text rarely does.
// Once shaded, it paints its own background from the colour it holds, so a new colour costs no
// palette change. What it looks like in each colour is kept until its text, size, font or
// palette changes. The pixels are those of a plain label with that background colour.
class ShadedLabel : public QLabel {
    Q_OBJECT
public:
    ShadedLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent) {}

    QColor shade() const { return shaded_ ? shade_ : palette().color(backgroundRole()); }
    void setShade(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QImage drawLook(qreal pixelRatio) const;

    bool shaded_ = false;
    QColor shade_;
    // What the looks were drawn for; when any of it changes they are drawn anew.
    QString lookText_;
    QSize lookSize_;
    qreal lookRatio_ = 0;
    Looks looks_;
};

} // namespace morvanta
