#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace morvanta {

// Setting a plain control's property. A value equal to what the control already shows is not
// set again, so ticks that change nothing repaint nothing. (The controls whose colour changes on
// every frame are the shaded ones beside these, and take their colour by a call of their own.)
void setCaption(QLabel *label, const QString &caption);
void setText(QLineEdit *box, const QString &text);
void setForeColour(QWidget *control, const QColor &colour);
// Labels become opaque in this colour; text boxes take it as the colour behind their text.
void setBackColour(QWidget *control, const QColor &colour);

} // namespace morvanta
