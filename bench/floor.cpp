// The floor for the animation's cost: one plain widget (bench/report gives it the size of the
// enlarged window) that shows what changes on Morvanta's screen from frame to frame, the way a
// plain Qt program would. Every 16 ms it steps the same three colours, fills the three
// rectangles where the date, weekday and time stand, and draws the time text in the program's
// font, read and drawn on every frame.
//   floor            as above
//   floor --lean     a stricter floor: the time is read as a local time, and its text laid out,
//                    only when the second changes
#include "app/application.h"
#include "runtime/text.h"
#include "runtime/twips.h"
#include "window/layout.h"
#include "window/timer.h"

#include <QApplication>
#include <QDateTime>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

using namespace morvanta;

QString timeNow() {
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

class Floor : public QWidget {
public:
    explicit Floor(bool lean) : lean_(lean) {
        setWindowTitle(QStringLiteral("floor"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setInterval(kTimerGranularityMs);
        connect(&timer_, &QTimer::timeout, this, [this] {
            sharedRed_ = (sharedRed_ + 10) % 255;
            if (!lean_) {
                time_ = timeNow();
            } else if (const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
                       second != shownSecond_) {
                shownSecond_ = second;
                laidOut_.setText(timeNow());
                laidOut_.prepare(QTransform(), font());
            }
            for (const QRect &area : areas_)
                update(area);
        });
        timer_.start();
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white); // clipped to what needs painting
        painter.fillRect(areas_[0], QColor(sharedRed_, 255, 255));
        painter.fillRect(areas_[1], QColor(sharedRed_, 255, 100));
        const QRect &box = areas_[2];
        painter.fillRect(box, QColor(sharedRed_, 155, 50));
        if (lean_) {
            painter.drawStaticText(
                box.x() + 4, box.y() + (box.height() - laidOut_.size().height()) / 2, laidOut_);
        } else {
            painter.drawText(box.adjusted(4, 0, 0, 0), Qt::AlignVCenter, time_);
        }
    }

private:
    const bool lean_;
    const QRect areas_[3] = {toPixels(layout::row(&WindowControls::dateLabel).rect),
                             toPixels(layout::row(&WindowControls::weekdayLabel).rect),
                             toPixels(layout::row(&WindowControls::timeBox).rect)};
    QTimer timer_;
    int sharedRed_ = 0;
    QString time_;
    qint64 shownSecond_ = -1;
    QStaticText laidOut_;
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    morvanta::useSimplifiedChineseFaces();
    Floor floor(QCoreApplication::arguments().contains(QStringLiteral("--lean")));
    floor.show();
    return QApplication::exec();
}
