// The floor for the animation's cost: one plain widget (bench/report gives it the size of the
// enlarged window) that shows what changes on Morvanta's screen from frame to frame, the way Qt
// would at the least. Every 16 ms it steps the same three colours, fills the three rectangles
// where the date, weekday and time stand, and draws the time text.
#include "runtime/services.h"
#include "runtime/timer.h"
#include "runtime/twips.h"
#include "window/layout.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

using namespace morvanta;

class Floor : public QWidget {
public:
    Floor() {
        setWindowTitle(QStringLiteral("floor"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setInterval(kTimerGranularityMs);
        connect(&timer_, &QTimer::timeout, this, [this] {
            y_ = (y_ + 10) % 255;
            time_ = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
            for (const QRect &area : areas_)
                update(area);
        });
        timer_.start();
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white); // clipped to what needs painting
        painter.fillRect(areas_[0], toQColor(rtcRgb(y_, 255, 255)));
        painter.fillRect(areas_[1], toQColor(rtcRgb(y_, 255, 100)));
        painter.fillRect(areas_[2], toQColor(rtcRgb(y_, 155, 50)));
        painter.drawText(areas_[2].adjusted(4, 0, 0, 0), Qt::AlignVCenter, time_);
    }

private:
    const QRect areas_[3] = {toPixels(layout::row(&Form1Controls::label7).rect),
                             toPixels(layout::row(&Form1Controls::label8).rect),
                             toPixels(layout::row(&Form1Controls::text5).rect)};
    QTimer timer_;
    int y_ = 0;
    QString time_;
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    Floor floor;
    floor.show();
    return QApplication::exec();
}
