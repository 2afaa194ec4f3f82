#pragma once

#include <QLabel>

namespace morvanta {

// One star of the border: a "★" that sizes itself to its glyph and is either lit or dark.
class Star : public QLabel {
    Q_OBJECT
public:
    explicit Star(const QString &glyph, QWidget *parent) : QLabel(glyph, parent) {}

    bool isLit() const { return isVisibleTo(parentWidget()); }
    void setLit(bool lit) { setVisible(lit); }
};

} // namespace morvanta
