#pragma once

#include <QLabel>
#include <QStaticText>

namespace morvanta {

// A label whose background colour changes often (on every frame) while its text rarely does.
// Once shaded, it paints its own background from the colour it holds, so a new colour costs no
// palette change; and it draws its text from a layout kept until the text changes. The pixels are
// those of a plain label with that background colour.
class ShadedLabel : public QLabel {
    Q_OBJECT
public:
    ShadedLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent) {}

    bool isShaded() const { return shaded_; }
    QColor shade() const { return shaded_ ? shade_ : palette().color(backgroundRole()); }
    void setShade(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool shaded_ = false;
    QColor shade_;
    QStaticText layout_;
};

} // namespace morvanta
