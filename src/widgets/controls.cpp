/*
 * Setters that write only on a difference; the colour setters pick the palette role by the kind of
 * control.
 */
#include "controls.h"

#include <QLabel>
#include <QLineEdit>

namespace morvanta {

namespace {

// Compares in the control's current colour group, but sets the role for all groups.
void setPaletteColour(QWidget *control, QPalette::ColorRole role, const QColor &wanted) {
    if (control->palette().color(role) == wanted)
        return;
    QPalette palette = control->palette();
    palette.setColor(role, wanted);
    control->setPalette(palette);
}

bool isTextBox(const QWidget *control) {
    return qobject_cast<const QLineEdit *>(control) != nullptr;
}

} // namespace

void setCaption(QLabel *label, const QString &caption) {
    if (label->text() != caption)
        label->setText(caption);
}

void setText(QLineEdit *box, const QString &text) {
    // Setting even the same text would move the cursor to the end and clear the selection and undo
    // history.
    if (box->text() != text)
        box->setText(text);
}

void setForeColour(QWidget *control, const QColor &colour) {
    setPaletteColour(control, isTextBox(control) ? QPalette::Text : QPalette::WindowText, colour);
}

void setBackColour(QWidget *control, const QColor &colour) {
    if (isTextBox(control)) {
        setPaletteColour(control, QPalette::Base, colour);
        return;
    }
    // Without this a plain label would not paint its Window colour.
    control->setAutoFillBackground(true);
    setPaletteColour(control, QPalette::Window, colour);
}

} // namespace morvanta
