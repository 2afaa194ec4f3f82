#include "messagebox.h"

#include "widgets/keyrepeats.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace morvanta {

namespace {

// The size a window manager commonly writes titles in (the application's face, at least 11
// points), and the width a box needs so that its title shows whole, in bold, next to the frame's
// icon and buttons.
QFont commonTitleFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(std::max(font.pointSizeF(), 11.0));
    return font;
}

int widthToShowTitle(const QString &title) {
    const QFontMetrics metrics(commonTitleFont());
    // Titles are commonly bold. Measured in the regular face (a bold one would be loaded for this
    // alone, megabytes of font for one number): bold Chinese glyphs are as wide as regular ones,
    // bold Latin ones about a tenth wider.
    const int text = metrics.horizontalAdvance(title) * 115 / 100;
    // The frame's icon and its three buttons share the title bar with the title.
    const int frameItems = 4 * (metrics.height() + 8);
    return text + frameItems + 2 * metrics.height();
}

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const QString &prompt, BoxStyles style,
                                            const QString &title, QWidget *parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title);
    box->setText(prompt);
    if (style.testFlag(BoxStyle::Warning)) {
        box->setIcon(QMessageBox::Warning);
        box->setStandardButtons(QMessageBox::Ok);
    } else {
        box->setIcon(QMessageBox::NoIcon);
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box->setEscapeButton(QMessageBox::Cancel);
    }
    box->setDefaultButton(QMessageBox::Ok);
    // A box is as wide as its text needs, which can leave the window manager too little room for
    // the title; a strut across the box's layout keeps it wide enough to show the title whole.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        grid->addItem(new QSpacerItem(widthToShowTitle(title), 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    KeyRepeatFilter::install(box.get());
    return box;
}

BoxAnswer answerFor(const QMessageBox &box) {
    return box.standardButton(box.clickedButton()) == QMessageBox::Cancel ? BoxAnswer::Cancel
                                                                          : BoxAnswer::Ok;
}

} // namespace morvanta
