#include "qtruntime.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTime>

namespace morvanta {

QFont commonTitleFont() {
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(std::max(font.pointSizeF(), 11.0));
    return font;
}

int widthToShowTitle(const QString &title) {
    const QFontMetrics metrics(commonTitleFont());
    // The frame's icon and its three buttons share the title bar with the title.
    const int frameItems = 4 * (metrics.height() + 8);
    return metrics.horizontalAdvance(title) + frameItems + 2 * metrics.height();
}

std::unique_ptr<QMessageBox> makeMessageBox(const QString &prompt, int style, const QString &title,
                                            QWidget *parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title);
    box->setText(prompt);
    if (style == kStyleOkExclamation) {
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
    return box;
}

int answerFor(const QMessageBox &box) {
    return box.standardButton(box.clickedButton()) == QMessageBox::Cancel ? kAnswerCancel
                                                                          : kAnswerOk;
}

int QtRuntime::rtcMsgBox(const QString &prompt, int style, const QString &title) {
    QWidget *parent = window_ && window_->isVisible() ? window_.data() : nullptr;
    const auto box = makeMessageBox(prompt, style, title, parent);
    box->exec();
    return answerFor(*box);
}

QString QtRuntime::rtcGetTimeBstr() {
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

QDate QtRuntime::rtcGetDateVar() {
    return QDate::currentDate();
}

QLocale QtRuntime::locale() const {
    return QLocale::system();
}

void QtRuntime::rtcBeep() {
    bell_.ring();
}

void QtRuntime::end() {
    QCoreApplication::exit(0);
}

} // namespace morvanta
