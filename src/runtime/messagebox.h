#pragma once

#include "runtime.h"

#include <QFont>
#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace morvanta {

// A message box set up for a style. Only a fresh press of a key answers it, never a held key's
// repeats. Kept apart from showing it so that the set-up can be checked on its own.
std::unique_ptr<QMessageBox> makeMessageBox(const QString &prompt, BoxStyles style,
                                            const QString &title, QWidget *parent);
// The size a window manager commonly writes titles in (the application's face, at least 11
// points), and the width a box needs so that its title shows whole, in bold, next to the frame's
// icon and buttons.
QFont commonTitleFont();
int widthToShowTitle(const QString &title);
BoxAnswer answerFor(const QMessageBox &box);

} // namespace morvanta
