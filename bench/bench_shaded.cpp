// The cost of one frame of each coloured control: the shaded date label and time box against
// plain ones recoloured through their palettes, each painted alone as the clock makes it.
#include "timing.h"
#include "widgets/shadedlabel.h"
#include "widgets/shadedlineedit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <functional>

using namespace morvanta;

namespace {

// Red runs through 10, 20 up to 250, then 5, 15 and so on to 0, and starts again: i = 25 gives 260
// % 255 = 5, i = 50 gives 510 % 255 = 0. The 51 reds of a round are all different, so no frame
// repeats the colour of the one before it.
QColor step(int i) {
    return QColor((10 * (i % 51 + 1)) % 255, 155, 50);
}

// A plain control recoloured as a plain program would: through its palette.
void recolour(QWidget *plain, QPalette::ColorRole role, const QColor &colour) {
    // Changes a copy of the widget's palette, so every other role keeps its colour. The caller
    // names the role its control paints as background: Window for a label, Base for a line edit.
    QPalette palette = plain->palette();
    palette.setColor(role, colour);
    plain->setPalette(palette);
}

} // namespace

int main(int argc, char **argv) {
    // Must come before QApplication is made, which is when Qt chooses its platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget surface;
    surface.resize(400, 120);
    auto *shadedLabel = new ShadedLabel(QStringLiteral("2026年12月13日"), &surface);
    auto *plainLabel = new QLabel(QStringLiteral("2026年12月13日"), &surface);
    auto *shadedBox = new ShadedLineEdit(QStringLiteral("08:45:07"), &surface);
    auto *plainBox = new QLineEdit(QStringLiteral("08:45:07"), &surface);
    // Holds the focus during the measurements, so that neither time box has it and paints a text
    // cursor.
    auto *focus = new QWidget(&surface);
    focus->setFocusPolicy(Qt::StrongFocus);
    for (QLabel *label : {static_cast<QLabel *>(shadedLabel), plainLabel}) {
        label->setGeometry(10, 10, 150, 20);
        // Without this a QLabel leaves its Window colour unpainted, and the plain label's
        // recolouring would not show.
        label->setAutoFillBackground(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
    }
    for (QLineEdit *box : {static_cast<QLineEdit *>(shadedBox), plainBox})
        box->setGeometry(10, 50, 75, 21);
    surface.show();
    focus->setFocus();
    // A repaint of a window that is not yet showing paints nothing, so timing waits for the
    // exposure.
    if (!QTest::qWaitForWindowExposed(&surface))
        return 1;

    struct Control {
        const char *name;
        QWidget *widget;
        std::function<void(const QColor &)> shade;
    };
    const Control controls[] = {
        {"shaded label", shadedLabel,
         [&](const QColor &c) { shadedLabel->setBackgroundColour(c); }},
        {"plain label", plainLabel,
         [&](const QColor &c) { recolour(plainLabel, QPalette::Window, c); }},
        {"shaded time box", shadedBox, [&](const QColor &c) { shadedBox->setBackgroundColour(c); }},
        {"plain time box", plainBox,
         [&](const QColor &c) { recolour(plainBox, QPalette::Base, c); }},
    };
    std::printf("at %.2f: ns per frame\n", surface.devicePixelRatioF());
    for (const Control &measured : controls) {
        // Each shaded control lies exactly over its plain partner; hiding the other three keeps
        // them out of the measured paint.
        for (const Control &control : controls)
            control.widget->setVisible(&control == &measured);
        std::printf("  %-15s %8.0f\n", measured.name, bench::nsPerOperation(510, [&](int i) {
                        // Unlike update(), repaint() paints before it returns and merges nothing,
                        // so one operation is one frame. The 510 operations are ten full rounds of
                        // the 51 colours.
                        measured.shade(step(i));
                        measured.widget->repaint();
                    }));
    }
    return 0;
}
