// The cost of one frame of each coloured control: the shaded date label and time box against
// plain ones recoloured through their palettes, painted into the window as the clock does.
#include "widgets/shadedlabel.h"
#include "widgets/shadedlineedit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace morvanta;

namespace {

double nsPerFrame(int count, const std::function<void(int)> &frame) {
    std::vector<double> runs;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < count; ++i)
            frame(i);
        runs.push_back(double(clock.nsecsElapsed()) / count);
    }
    std::nth_element(runs.begin(), runs.begin() + 3, runs.end());
    return runs[3];
}

QColor step(int i) {
    return QColor((10 * (i % 51 + 1)) % 255, 155, 50);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget surface;
    surface.resize(400, 120);
    auto *shadedLabel = new ShadedLabel(QStringLiteral("2026年12月13日"), &surface);
    auto *plainLabel = new QLabel(QStringLiteral("2026年12月13日"), &surface);
    auto *shadedBox = new ShadedLineEdit(QStringLiteral("08:45:07"), &surface);
    auto *plainBox = new QLineEdit(QStringLiteral("08:45:07"), &surface);
    auto *focus = new QWidget(&surface);
    focus->setFocusPolicy(Qt::StrongFocus);
    for (QLabel *label : {static_cast<QLabel *>(shadedLabel), plainLabel}) {
        label->setGeometry(10, 10, 150, 20);
        label->setAutoFillBackground(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
    }
    for (QLineEdit *box : {static_cast<QLineEdit *>(shadedBox), plainBox})
        box->setGeometry(10, 50, 75, 21);
    surface.show();
    focus->setFocus();
    if (!QTest::qWaitForWindowExposed(&surface))
        return 1;
    const auto recolour = [](QWidget *plain, QPalette::ColorRole role, const QColor &colour) {
        QPalette palette = plain->palette();
        palette.setColor(role, colour);
        plain->setPalette(palette);
    };
    const auto only = [&](QWidget *shown) {
        for (QWidget *w :
             std::initializer_list<QWidget *>{shadedLabel, plainLabel, shadedBox, plainBox})
            w->setVisible(w == shown);
    };
    std::printf("at %.2f: ns per frame\n", surface.devicePixelRatioF());
    only(shadedLabel);
    std::printf("  shaded label    %8.0f\n", nsPerFrame(510, [&](int i) {
                    shadedLabel->setShade(step(i));
                    shadedLabel->repaint();
                }));
    only(plainLabel);
    std::printf("  plain label     %8.0f\n", nsPerFrame(510, [&](int i) {
                    recolour(plainLabel, QPalette::Window, step(i));
                    plainLabel->repaint();
                }));
    only(shadedBox);
    std::printf("  shaded time box %8.0f\n", nsPerFrame(510, [&](int i) {
                    shadedBox->setShade(step(i));
                    shadedBox->repaint();
                }));
    only(plainBox);
    std::printf("  plain time box  %8.0f\n", nsPerFrame(510, [&](int i) {
                    recolour(plainBox, QPalette::Base, step(i));
                    plainBox->repaint();
                }));
    return 0;
}
