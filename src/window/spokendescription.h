#pragma once

class QObject;
class QString;

namespace morvanta {

// Tells screen readers on the accessibility bus that an object's description is now this text,
// as the bus expects it: with the text. (Qt 6.4's bridge sends the object in the text's place,
// and Orca 43 speaks nothing of it.) False where no screen reader's bus is connected.
bool tellDescription(QObject *object, const QString &description);

} // namespace morvanta
