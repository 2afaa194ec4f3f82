#include "qtruntime.h"

#include "unansweredboxnotice.h"
#include "widgets/keyrepeats.h"

#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWindow>
#include <algorithm>
#include <chrono>

namespace morvanta {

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

BoxAnswer QtRuntime::messageBox(const QString &prompt, BoxStyles style, const QString &title) {
    // On the window while it is on screen; a box for a minimised window, or one on another
    // workspace, would stay out of sight with it. A box of the window goes out of sight with it
    // too when the window is minimised later, so one that must not is nobody's, and on top.
    const bool onItsOwn = style.testFlag(BoxStyle::OnItsOwn);
    QWidget *parent =
        !onItsOwn && window_ && window_->windowHandle() && window_->windowHandle()->isExposed()
            ? window_.data()
            : nullptr;
    const auto box = makeMessageBox(prompt, style, title, parent);
    if (onItsOwn) {
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
        // Where that hint is not kept, the desktop's notifications stand in for it.
        UnansweredBoxNotice::watch(box.get());
    }
    box->exec();
    return answerFor(*box);
}

ClockReading QtRuntime::readClock() {
    // Turning the system clock into local time looks the time zone up (a file check each time);
    // the clock is read a few hundred times a second, so that is done once a second.
    const qint64 msecs = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = msecs / 1000;
    if (second != localSecond_) {
        localSecond_ = second;
        const QDateTime local = QDateTime::fromSecsSinceEpoch(second);
        secondStart_ = {local.date(), local.time(), local.offsetFromUtc()};
    }
    return {secondStart_.date, secondStart_.time.addMSecs(int(msecs - second * 1000)),
            secondStart_.utcOffsetSecs};
}

int QtRuntime::utcOffsetSecsAt(qint64 msecsSinceEpoch) {
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).offsetFromUtc();
}

qint64 QtRuntime::steadyMsecs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QLocale QtRuntime::locale() const {
    return QLocale::system();
}

void QtRuntime::beep() {
    bell_.ring();
}

void QtRuntime::end() {
    QCoreApplication::exit(0);
}

} // namespace morvanta
