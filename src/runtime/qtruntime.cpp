#include "qtruntime.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTime>

namespace morvanta {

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
