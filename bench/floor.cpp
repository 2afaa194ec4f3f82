// The floor for the animation's cost: one plain widget (bench/report gives it the size of the
// enlarged window) that shows what changes on Morvanta's screen from frame to frame, the way a
// plain Qt program would. Every 16 ms it steps the same three colours, fills the three
// rectangles where the date, weekday and time stand, and draws the time text in the program's
// font, read and drawn on every frame.
//   floor            as above
//   floor --lean     a stricter floor: the time is read as a local time, and its text laid out,
//                    only when the second changes
//   floor --surfaces the same frames, each rectangle drawn into a small window of its own inside
//                    the big one (on Wayland a subsurface, committed without the window's
//                    surface): what the window's own buffer costs per frame, measured
#include "app/application.h"
#include "runtime/text.h"
#include "runtime/twips.h"
#include "window/layout.h"
#include "window/timer.h"

#include <QApplication>
#include <QDateTime>
#include <QPaintEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QStaticText>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace {

using namespace morvanta;

QString timeNow() {
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

// One rectangle in a window of its own, painted from the floor's state.
class Swatch : public QRasterWindow {
public:
    explicit Swatch(std::function<void(QPainter &, const QRect &)> paint)
        : paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        paint_(painter, QRect(QPoint(), size()));
    }

private:
    std::function<void(QPainter &, const QRect &)> paint_;
};

class Floor : public QWidget {
public:
    Floor(bool lean, bool surfaces) : lean_(lean) {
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
            if (swatches_[0]) {
                for (Swatch *swatch : swatches_)
                    swatch->update();
                return;
            }
            for (const QRect &area : areas_)
                update(area);
        });
        if (surfaces) {
            for (int i = 0; i < 3; ++i) {
                auto *swatch = new Swatch([this, i](QPainter &painter, const QRect &rect) {
                    paintArea(painter, i, rect);
                });
                QWidget *container = QWidget::createWindowContainer(swatch, this);
                container->setGeometry(areas_[i]);
                swatches_[i] = swatch;
            }
        }
        timer_.start();
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white); // clipped to what needs painting
        if (swatches_[0])
            return;
        for (int i = 0; i < 3; ++i)
            paintArea(painter, i, areas_[i]);
    }

private:
    void paintArea(QPainter &painter, int i, const QRect &area) {
        static const int greenBlue[3][2] = {{255, 255}, {255, 100}, {155, 50}};
        painter.fillRect(area, QColor(sharedRed_, greenBlue[i][0], greenBlue[i][1]));
        if (i != 2)
            return;
        const QRect &box = area;
        if (lean_) {
            painter.drawStaticText(
                box.x() + 4, box.y() + (box.height() - laidOut_.size().height()) / 2, laidOut_);
        } else {
            painter.drawText(box.adjusted(4, 0, 0, 0), Qt::AlignVCenter, time_);
        }
    }

    const bool lean_;
    const QRect areas_[3] = {toPixels(layout::row(&WindowControls::dateLabel).rect),
                             toPixels(layout::row(&WindowControls::weekdayLabel).rect),
                             toPixels(layout::row(&WindowControls::timeBox).rect)};
    QTimer timer_;
    int sharedRed_ = 0;
    QString time_;
    qint64 shownSecond_ = -1;
    QStaticText laidOut_;
    Swatch *swatches_[3] = {};
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    morvanta::useSimplifiedChineseFaces();
    const QStringList arguments = QCoreApplication::arguments();
    Floor floor(arguments.contains(QStringLiteral("--lean")),
                arguments.contains(QStringLiteral("--surfaces")));
    floor.show();
    return QApplication::exec();
}
