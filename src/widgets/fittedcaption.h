#pragma once

#include <QtGlobal>

class QFont;
class QLabel;

namespace morvanta {

// A caption in a place of fixed size, drawn for a face of `drawnForPointSize`, whose lines have
// `openHeight` pixels before other controls lie over them. Under a larger desktop font (GNOME's is
// Cantarell 11) a caption that would need more height than that, and than it took at the size it
// was drawn for, is set in the desktop's family at the largest size, in half points, that needs
// no more. A caption that fits inherits the desktop's font as it is. Call again when the
// desktop's font changes (`desktops`: the new one, whether or not the label has it yet).
void fitCaption(QLabel *label, const QFont &desktops, qreal drawnForPointSize, int openHeight);

} // namespace morvanta
