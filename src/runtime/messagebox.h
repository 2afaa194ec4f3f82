#pragma once

#include "runtime.h"

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace morvanta {

// A message box set up for a style. Only a fresh press of a key answers it, never a held key's
// repeats. Kept apart from showing it so that the set-up can be checked on its own.
std::unique_ptr<QMessageBox> makeMessageBox(const QString &prompt, BoxStyles style,
                                            const QString &title, QWidget *parent);
BoxAnswer answerFor(const QMessageBox &box);

} // namespace morvanta
