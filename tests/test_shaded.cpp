// The controls that change colour on every frame paint themselves without a palette change;
// whatever the state and the scale, their pixels must be those of the plain control in that
// colour.
#include "drawing/canvas.h"
#include "support/eventcounter.h"
#include "support/screens.h"
#include "support/startedwindow.h"
#include "support/wholefield.h"
#include "widgets/controlsurface.h"
#include "widgets/readabletext.h"
#include "widgets/shadedlabel.h"
#include "widgets/shadedlineedit.h"
#include "widgets/textstamp.h"

#include <QApplication>
#include <QBackingStore>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTextLayout>
#include <QWindow>
#include <memory>
#include <vector>

using namespace morvanta;
using testing::moveToScreen;
using testing::screenAt;

namespace {

enum class Dots { None, Before, After };

const QColor kShades[] = {QColor(10, 155, 50), QColor(20, 155, 50), QColor(10, 155, 50),
                          QColor(250, 155, 50)};

// A dark desktop theme: light text on dark grounds.
QPalette darkTheme() {
    QPalette dark(QColor(60, 60, 64), QColor(45, 45, 48));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    return dark;
}

// A surface with a shaded control and a plain twin in the same place; one shows at a time. The
// place is a whole number of logical pixels, so at 1.25, 1.5 and 1.75 it starts between device
// pixels, as the time box below the menu bar does.
template <typename Plain, typename Shaded> struct Twins {
    Canvas surface{QSize(240, 90), QColor(255, 192, 255), nullptr};
    Plain *plain;
    Shaded *shaded;
    // Takes the focus when the window opens, so neither twin shows a cursor unasked.
    QWidget *elsewhere;
    QRect place{41, 31, 145, 33};

    explicit Twins(const QString &text, QScreen *screen = nullptr)
        : plain(new Plain(text, &surface)), shaded(new Shaded(text, &surface)),
          elsewhere(new QWidget(&surface)) {
        for (QWidget *control : {static_cast<QWidget *>(plain), static_cast<QWidget *>(shaded)})
            control->setGeometry(place);
        elsewhere->setGeometry(0, 0, 1, 1);
        elsewhere->setFocusPolicy(Qt::StrongFocus);
        elsewhere->setFocus();
        surface.resize(240, 90);
        if (screen)
            moveToScreen(surface, screen);
    }

    // The device pixels around and under the place in the window's backing store, with one twin
    // showing (and being edited). (A widget grabbed on its own at a place between device pixels
    // is drawn anew, not as the window holds it.)
    QImage seen(QWidget *showing, bool focused = false) {
        plain->setVisible(showing == plain);
        shaded->setVisible(showing == shaded);
        if (focused) {
            showing->setFocus();
            if (!QTest::qWaitFor([showing] { return showing->hasFocus(); }))
                return {};
        }
        surface.repaint();
        const qreal ratio = surface.devicePixelRatioF();
        const QRect area = place.adjusted(-3, -3, 3, 3);
        const QRect device =
            QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
        QPaintDevice *store = surface.backingStore()->paintDevice();
        if (store->devType() != QInternal::Image)
            qFatal("the window's backing store is not an image");
        const QImage &held = *static_cast<QImage *>(store);
        if (!held.rect().contains(device) || held.devicePixelRatio() != ratio)
            qFatal("the window's backing store is not at the window's scale");
        return held.copy(device);
    }

    // Dots across every corner of the place, some half under it.
    void dotCorners() {
        surface.setForeColour(QColor(255, 0, 0));
        surface.setPenWidth(3);
        for (const QPoint corner :
             {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()}) {
            for (int d = -2; d <= 2; ++d)
                surface.drawPoint(QPointF(corner.x() + d, corner.y() + d) * 15);
        }
    }
};

// Set up as the window's date and weekday labels are.
void asDateLabels(Twins<QLabel, ShadedLabel> &twins) {
    for (QLabel *label : {twins.plain, static_cast<QLabel *>(twins.shaded)}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
    }
}

// A palette with a background of the shade and, in each state, the theme's text where it reads
// on the shade, else black or white: what a plain control needs to show what a shaded one does.
QPalette shadedPalette(const QWidget *plain, QPalette::ColorRole background,
                       QPalette::ColorRole text, const QColor &shade) {
    const QPalette theme = plain->parentWidget()->palette();
    QPalette palette = plain->palette();
    palette.setColor(background, shade);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, text, readableOn(shade, theme.color(group, text)));
    return palette;
}

// Gives both twins a colour, as the clock does: the plain one through its palette.
void giveShade(Twins<QLabel, ShadedLabel> &twins, const QColor &shade) {
    twins.plain->setPalette(
        shadedPalette(twins.plain, QPalette::Window, QPalette::WindowText, shade));
    twins.shaded->setBackgroundColour(shade);
}
void giveShade(Twins<QLineEdit, ShadedLineEdit> &twins, const QColor &shade) {
    twins.plain->setPalette(shadedPalette(twins.plain, QPalette::Base, QPalette::Text, shade));
    twins.shaded->setBackgroundColour(shade);
}

// The date label and the time box, each beside its plain twin, both windows shown.
struct DateAndTime {
    Twins<QLabel, ShadedLabel> labels;
    Twins<QLineEdit, ShadedLineEdit> boxes;

    DateAndTime(const QString &caption, QScreen *screen)
        : labels(caption, screen), boxes(QStringLiteral("08:45:07"), screen) {
        asDateLabels(labels);
        labels.surface.show();
        boxes.surface.show();
    }
    bool exposed() {
        return QTest::qWaitForWindowExposed(&labels.surface) &&
               QTest::qWaitForWindowExposed(&boxes.surface);
    }
    // Through the colours: each shaded control pixel for pixel its plain twin.
    void compareAtEachShade() {
        for (const QColor &shade : kShades) {
            giveShade(labels, shade);
            giveShade(boxes, shade);
            QCOMPARE(labels.seen(labels.shaded), labels.seen(labels.plain));
            QCOMPARE(boxes.seen(boxes.shaded), boxes.seen(boxes.plain));
        }
    }
};

} // namespace

class ShadedTest : public QObject {
    Q_OBJECT
private slots:
    void textBoxPaintsAsAPlainOne_data();
    void textBoxPaintsAsAPlainOne();
    void textBoxTakesNoPaletteChangePerColour();
    void textBoxPaintsOncePerColour_data();
    void textBoxPaintsOncePerColour();
    void labelPaintsAsAPlainOne_data();
    void labelPaintsAsAPlainOne();
    void stampedTextIsThePlainControlsText_data();
    void stampedTextIsThePlainControlsText();
    void textOnAGroundThatIsNotPlainIsDrawnGlyphByGlyph();
    void bothFollowTheWindowToAScreenOfAnotherScale();
    void bothFollowAnInactiveWindow();
    void bothFollowAChangeOfTheme_data();
    void bothFollowAChangeOfTheme();
    void aPanelThatDoesNotStretchIsDrawnAsItIs();
    void readableText_data();
    void readableText();
    void theClockReadsUnderEveryTheme_data();
    void theClockReadsUnderEveryTheme();
    void aControlOnASurfaceOfItsOwn_data();
    void aControlOnASurfaceOfItsOwn();
};

void ShadedTest::textBoxPaintsAsAPlainOne_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Dots>("dots");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("leadingAction");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("theme");
    QTest::newRow("the running time")
        << "08:45:07" << Dots::None << false << false << true << false << "1"
        << "light";
    QTest::newRow("no text") << "" << Dots::None << false << false << true << false << "1"
                             << "light";
    QTest::newRow("Chinese text") << "当前时间" << Dots::None << false << false << true << false
                                  << "1"
                                  << "light";
    QTest::newRow("dots under its corners")
        << "08:45:07" << Dots::Before << false << false << true << false << "1"
        << "light";
    QTest::newRow("dots drawn under it while it is shown")
        << "08:45:07" << Dots::After << false << false << true << false << "1"
        << "light";
    QTest::newRow("text wider than the box")
        << "08:45:07 08:45:07 08:45:07 08:45:07" << Dots::Before << false << false << true << false
        << "1"
        << "light";
    QTest::newRow("being edited") << "08:45:07" << Dots::Before << true << false << true << false
                                  << "1"
                                  << "light";
    QTest::newRow("part of the text selected")
        << "08:45:07" << Dots::None << false << true << true << false << "1"
        << "light";
    QTest::newRow("an action before the text")
        << "08:45:07" << Dots::None << false << false << true << true << "1"
        << "light";
    QTest::newRow("disabled") << "08:45:07" << Dots::None << false << false << false << false << "1"
                              << "light";
    // Under a dark theme the text is the theme's where it reads on the colour, else black; the
    // last colour is dark, where the theme's light text reads again.
    QTest::newRow("under a dark theme")
        << "08:45:07" << Dots::None << false << false << true << false << "1"
        << "dark";
    QTest::newRow("being edited under a dark theme")
        << "08:45:07" << Dots::Before << true << false << true << false << "1"
        << "dark";
    QTest::newRow("being edited under a dark theme at 2")
        << "08:45:07" << Dots::Before << true << false << true << false << "2"
        << "dark";
    // At fractional scales the box starts between device pixels; at 2 and 3 each pixel is four
    // and nine.
    for (const char *scale : {"1.25", "1.5", "1.75", "2", "3"}) {
        QTest::addRow("the running time at %s", scale)
            << "08:45:07" << Dots::None << false << false << true << false << scale << "light";
        QTest::addRow("dots under its corners at %s", scale)
            << "08:45:07" << Dots::Before << false << false << true << false << scale << "light";
        QTest::addRow("being edited at %s", scale)
            << "08:45:07" << Dots::Before << true << false << true << false << scale << "light";
    }
}

void ShadedTest::textBoxPaintsAsAPlainOne() {
    QFETCH(QString, text);
    QFETCH(Dots, dots);
    QFETCH(bool, focused);
    QFETCH(bool, selected);
    QFETCH(bool, enabled);
    QFETCH(bool, leadingAction);
    QFETCH(QString, scale);
    QFETCH(QString, theme);
    const QPalette desktopPalette = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktopPalette); });
    QList<QColor> shades(std::begin(kShades), std::end(kShades));
    if (theme == "dark") {
        QApplication::setPalette(darkTheme());
        shades.append(QColor(20, 30, 60));
    }
    Twins<QLineEdit, ShadedLineEdit> twins(text, screenAt(scale));
    QCOMPARE(twins.surface.devicePixelRatioF(), scale.toDouble());
    if (dots == Dots::Before)
        twins.dotCorners();
    for (QLineEdit *box : {twins.plain, static_cast<QLineEdit *>(twins.shaded)}) {
        box->setEnabled(enabled);
        if (leadingAction)
            box->addAction(QIcon(), QLineEdit::LeadingPosition);
        if (selected)
            box->setSelection(1, 3);
    }
    twins.surface.show();
    QVERIFY(QTest::qWaitForWindowActive(&twins.surface));
    for (int i = 0; i < shades.size(); ++i) {
        if (dots == Dots::After && i == 2)
            twins.dotCorners();
        giveShade(twins, shades[i]);
        const QImage expected = twins.seen(twins.plain, focused);
        QVERIFY(!expected.isNull());
        QCOMPARE(twins.seen(twins.shaded, focused), expected);
    }
    QCOMPARE(twins.shaded->backgroundColour(), shades.last());
}

// What the shading is for: a new colour costs no palette change (and no new layout of the text)
// while the box shows the time.
void ShadedTest::textBoxTakesNoPaletteChangePerColour() {
    Twins<QLineEdit, ShadedLineEdit> twins(QStringLiteral("08:45:07"));
    twins.plain->hide();
    twins.surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&twins.surface));
    const QPalette before = twins.shaded->palette();
    for (const QColor &shade : kShades) {
        twins.shaded->setBackgroundColour(shade);
        twins.shaded->repaint();
    }
    QCOMPARE(twins.shaded->palette(), before);
    QVERIFY(QTest::qWaitForWindowActive(&twins.surface));
    twins.shaded->setFocus();
    QTRY_VERIFY(twins.shaded->hasFocus());
    // Being edited, it paints as a plain box does: from its palette.
    QCOMPARE(twins.shaded->palette().color(QPalette::Base), kShades[std::size(kShades) - 1]);
}

// Each new colour costs the box one paint, whichever way it paints. A box too narrow for its text
// paints as a plain one and takes each colour into its palette when given it, not while painting,
// which would paint it twice and drop the panels it keeps.
void ShadedTest::textBoxPaintsOncePerColour_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("paletteChangesPerColour");
    QTest::newRow("the running time") << "08:45:07" << 0;
    QTest::newRow("text wider than the box") << "08:45:07 08:45:07 08:45:07 08:45:07" << 1;
}

void ShadedTest::textBoxPaintsOncePerColour() {
    QFETCH(QString, text);
    QFETCH(int, paletteChangesPerColour);
    Twins<QLineEdit, ShadedLineEdit> twins(text);
    twins.plain->hide();
    twins.surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&twins.surface));
    twins.shaded->setBackgroundColour(kShades[0]);
    twins.shaded->repaint();
    QCoreApplication::processEvents();
    testing::EventCounter paints(QEvent::Paint), paletteChanges(QEvent::PaletteChange);
    twins.shaded->installEventFilter(&paints);
    twins.shaded->installEventFilter(&paletteChanges);
    const int colours = int(std::size(kShades)) - 1;
    for (int i = 1; i <= colours; ++i) {
        twins.shaded->setBackgroundColour(kShades[i]);
        twins.shaded->repaint();
        QCoreApplication::processEvents();
    }
    QCOMPARE(paints.count, colours);
    QCOMPARE(paletteChanges.count, colours * paletteChangesPerColour);
}

void ShadedTest::labelPaintsAsAPlainOne_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("scale");
    for (const char *scale : {"1", "1.25", "1.5", "1.75", "2", "3"}) {
        QTest::addRow("the date at %s", scale) << "2026年12月13日" << scale;
        QTest::addRow("the weekday at %s", scale) << "星期：星期日" << scale;
        QTest::addRow("no caption at %s", scale) << "" << scale;
        QTest::addRow("a caption that wraps at %s", scale)
            << "星期：星期日 星期：星期日 星期：星期日" << scale;
    }
}

void ShadedTest::labelPaintsAsAPlainOne() {
    QFETCH(QString, caption);
    QFETCH(QString, scale);
    Twins<QLabel, ShadedLabel> twins(caption, screenAt(scale));
    QCOMPARE(twins.surface.devicePixelRatioF(), scale.toDouble());
    asDateLabels(twins);
    twins.surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&twins.surface));
    for (const QColor &shade : kShades) {
        giveShade(twins, shade);
        QCOMPARE(twins.seen(twins.shaded), twins.seen(twins.plain));
    }
}

void ShadedTest::stampedTextIsThePlainControlsText_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("stamps");
    const QString date = QStringLiteral("2026年12月13日");
    // More lines than the label holds: the last is cut off at its edge.
    const QString cutOff = QStringLiteral("星期：星期日 星期：星期日 星期：星期日");
    QTest::newRow("at 1") << date << "1" << true;
    QTest::newRow("at 2") << date << "2" << true;
    QTest::newRow("at 3") << date << "3" << true;
    QTest::newRow("cut off at 1") << cutOff << "1" << true;
    QTest::newRow("cut off at 2") << cutOff << "2" << true;
    QTest::newRow("at 1.5, drawn glyph by glyph") << date << "1.5" << false;
}

// Once a colour has come round, its text is stamped from what was learnt: pixel for pixel the
// text a plain control blends, for the same text and for a new one.
void ShadedTest::stampedTextIsThePlainControlsText() {
    QFETCH(QString, caption);
    QFETCH(QString, scale);
    QFETCH(bool, stamps);
    DateAndTime w(caption, screenAt(scale));
    QVERIFY(w.exposed());
    auto &labels = w.labels;
    auto &boxes = w.boxes;
    const auto cycle = [&] {
        w.compareAtEachShade();
        QVERIFY(!QTest::currentTestFailed());
    };
    cycle();
    const int labelBefore = labels.shaded->framesStamped();
    const int boxBefore = boxes.shaded->framesStamped();
    cycle();
    QCOMPARE(labels.shaded->framesStamped() - labelBefore, stamps ? int(std::size(kShades)) : 0);
    QCOMPARE(boxes.shaded->framesStamped() - boxBefore, stamps ? int(std::size(kShades)) : 0);
    // At whole-number scales the box's panel is kept, one for each of the three colours.
    QCOMPARE(boxes.shaded->panelsKept(), stamps ? 3 : 0);
    for (const char *time : {"08:45:08", "19:59:59", "08:45:07"}) {
        boxes.plain->setText(time);
        boxes.shaded->setText(time);
        cycle();
    }
}

// Text stamped over something that is not one plain colour could not be what blending gives:
// that is found out while learning, and from then on the glyphs are drawn.
void ShadedTest::textOnAGroundThatIsNotPlainIsDrawnGlyphByGlyph() {
    QTextLayout layout(QStringLiteral("08:45:07"), QGuiApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> glyphs = layout.glyphRuns();
    TextStamp stamp;
    stamp.setGlyphs(glyphs);
    const QColor ground(10, 155, 50);
    // A stripe of another colour under the text.
    const auto paintGround = [&](QPainter &painter) {
        painter.fillRect(QRect(0, 0, 120, 30), ground);
        painter.fillRect(QRect(0, 12, 120, 3), QColor(200, 0, 0));
    };
    for (int frame = 0; frame < 3; ++frame) {
        QImage stamped(120, 30, QImage::Format_RGB32);
        QImage blended(120, 30, QImage::Format_RGB32);
        {
            QPainter painter(&stamped);
            paintGround(painter);
            stamp.draw(painter, QPoint(4, 6), Qt::black, ground);
        }
        {
            QPainter painter(&blended);
            paintGround(painter);
            painter.setPen(Qt::black);
            for (const QGlyphRun &run : glyphs)
                painter.drawGlyphRun(QPoint(4, 6), run);
        }
        QCOMPARE(stamped, blended);
    }
    QCOMPARE(stamp.framesStamped(), 0);
}

// Moved to a screen of another scale, each paints at the new scale: nothing drawn at the old one
// is shown again.
void ShadedTest::bothFollowTheWindowToAScreenOfAnotherScale() {
    DateAndTime w(QStringLiteral("2026年12月13日"), screenAt("1"));
    QVERIFY(w.exposed());
    for (const char *scale : {"1", "2", "1.5", "1"}) {
        QVERIFY(moveToScreen(w.labels.surface, screenAt(scale)));
        QVERIFY(moveToScreen(w.boxes.surface, screenAt(scale)));
        w.compareAtEachShade();
        QVERIFY2(!QTest::currentTestFailed(), scale);
    }
}

// Under a theme whose inactive text differs from the active, a window that loses the focus shows
// its shaded controls' text in the inactive colour, as plain controls do.
void ShadedTest::bothFollowAnInactiveWindow() {
    Twins<QLabel, ShadedLabel> labels(QStringLiteral("2026年12月13日"));
    asDateLabels(labels);
    Twins<QLineEdit, ShadedLineEdit> boxes(QStringLiteral("08:45:07"));
    for (QWidget *surface :
         {static_cast<QWidget *>(&labels.surface), static_cast<QWidget *>(&boxes.surface)}) {
        QPalette theme = surface->palette();
        // Dark enough to read on the shade (a contrast of 4.5 or more), so shown as they are.
        theme.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 0, 90));
        theme.setColor(QPalette::Inactive, QPalette::Text, QColor(60, 0, 0));
        surface->setPalette(theme);
    }
    giveShade(labels, kShades[0]);
    giveShade(boxes, kShades[0]);
    labels.surface.show();
    QVERIFY(QTest::qWaitForWindowActive(&labels.surface));
    const QImage activeLabel = labels.seen(labels.shaded);
    boxes.surface.show();
    QVERIFY(QTest::qWaitForWindowActive(&boxes.surface));
    QTRY_VERIFY(!labels.surface.isActiveWindow());
    QVERIFY(labels.seen(labels.shaded) != activeLabel);
    QCOMPARE(labels.seen(labels.shaded), labels.seen(labels.plain));
    labels.surface.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&labels.surface));
    QTRY_VERIFY(!boxes.surface.isActiveWindow());
    QCOMPARE(boxes.seen(boxes.shaded), boxes.seen(boxes.plain));
}

void ShadedTest::bothFollowAChangeOfTheme_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("scale");
    for (const char *scale : {"1", "2"}) {
        for (const char *change : {"desktop palette", "style", "font", "window palette"})
            QTest::addRow("%s at %s", change, scale) << change << scale;
    }
}

// The desktop switching between light and dark, the user choosing another style or font, while
// the controls show: they paint as plain controls do under the new theme, nothing kept from the
// old one showing through.
void ShadedTest::bothFollowAChangeOfTheme() {
    QFETCH(QString, change);
    QFETCH(QString, scale);
    DateAndTime w(QStringLiteral("2026年12月13日"), screenAt(scale));
    QVERIFY(w.exposed());
    w.compareAtEachShade();
    if (QTest::currentTestFailed())
        return;

    const QPalette desktopPalette = QApplication::palette();
    const QString styleName = QApplication::style()->name();
    const auto restore = qScopeGuard([&] {
        QApplication::setPalette(desktopPalette);
        QApplication::setStyle(QStyleFactory::create(styleName));
    });
    const QPalette dark = darkTheme();
    if (change == "desktop palette") {
        QApplication::setPalette(dark);
        // The desktop's palette reaches the windows by event.
        QTRY_COMPARE(w.boxes.shaded->palette().color(QPalette::Window),
                     dark.color(QPalette::Window));
    } else if (change == "style") {
        QApplication::setStyle(
            QStyleFactory::create(styleName == "Windows" ? "Fusion" : "Windows"));
    } else if (change == "font") {
        for (QWidget *surface : {static_cast<QWidget *>(&w.labels.surface),
                                 static_cast<QWidget *>(&w.boxes.surface)}) {
            QFont font = surface->font();
            font.setPointSizeF(font.pointSizeF() * 1.3);
            surface->setFont(font);
        }
    } else {
        w.labels.surface.setPalette(dark);
        w.boxes.surface.setPalette(dark);
    }
    w.compareAtEachShade();
}

namespace {
// A style whose text box panel shades from its base colour to black along its width: no small
// picture stretched gives it.
class GradientPanelStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        if (element != PE_PanelLineEdit)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        QLinearGradient shading(option->rect.topLeft(), option->rect.topRight());
        shading.setColorAt(0, option->palette.base().color());
        shading.setColorAt(1, Qt::black);
        painter->fillRect(option->rect, shading);
    }
};
} // namespace

// Under such a style the time box draws the style's panel on every frame, as a plain box does.
void ShadedTest::aPanelThatDoesNotStretchIsDrawnAsItIs() {
    GradientPanelStyle style;
    Twins<QLineEdit, ShadedLineEdit> boxes(QStringLiteral("08:45:07"));
    boxes.plain->setStyle(&style);
    boxes.shaded->setStyle(&style);
    boxes.surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&boxes.surface));
    for (const QColor &shade : kShades) {
        giveShade(boxes, shade);
        QCOMPARE(boxes.seen(boxes.shaded), boxes.seen(boxes.plain));
    }
    QCOMPARE(boxes.shaded->panelsKept(), 0);
}

void ShadedTest::readableText_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("shown");
    const QColor time(0, 155, 50), black(Qt::black), white(Qt::white);
    QTest::newRow("dark grey on the time's green: 5.5:1, kept")
        << QColor(8, 8, 8) << time << QColor(8, 8, 8);
    QTest::newRow("31 grey on the time's green: 4.50:1, kept")
        << QColor(31, 31, 31) << time << QColor(31, 31, 31);
    QTest::newRow("32 grey on the time's green: 4.45:1, black")
        << QColor(32, 32, 32) << time << black;
    QTest::newRow("mid grey on the time's green: 3.5:1, black")
        << QColor(50, 50, 50) << time << black;
    QTest::newRow("a dark theme's text on the palest date colour: black")
        << QColor(230, 230, 230) << QColor(250, 255, 255) << black;
    QTest::newRow("a light theme's text on a dark blue: white")
        << QColor(40, 40, 40) << QColor(20, 30, 90) << white;
    QTest::newRow("a dark theme's text on a dark blue: kept")
        << QColor(230, 230, 230) << QColor(20, 30, 90) << QColor(230, 230, 230);
}

// The theme's text where it reads by 4.5:1 or more on the ground, else black or white, whichever
// stands out more.
void ShadedTest::readableText() {
    QFETCH(QColor, text);
    QFETCH(QColor, ground);
    QFETCH(QColor, shown);
    QCOMPARE(readableOn(ground, text), shown);
}

void ShadedTest::theClockReadsUnderEveryTheme_data() {
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

// The time, the date and the weekday can be read at every colour of their cycle, under a light
// theme and a dark one: their text stands out from its background by 4.5:1 or more.
void ShadedTest::theClockReadsUnderEveryTheme() {
    QFETCH(QString, theme);
    const QPalette desktopPalette = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktopPalette); });
    if (theme == "dark") {
        QApplication::setPalette(darkTheme());
    }
    testing::StartedWindow w;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    const WindowControls &c = w.controls();
    w.clockTick();
    for (int step = 0; step < 51; ++step) {
        w.dateTick();
        for (QWidget *control :
             {static_cast<QWidget *>(c.timeBox), static_cast<QWidget *>(c.dateLabel),
              static_cast<QWidget *>(c.weekdayLabel)}) {
            const QColor ground = control == c.timeBox     ? c.timeBox->backgroundColour()
                                  : control == c.dateLabel ? c.dateLabel->backgroundColour()
                                                           : c.weekdayLabel->backgroundColour();
            // The text's own colour is the pixel that stands out most; its edges blend.
            const QImage shown = control->grab().toImage();
            qreal most = 1;
            for (int y = 3; y < shown.height() - 3; ++y) {
                for (int x = 3; x < shown.width() - 3; ++x)
                    most = std::max(most, contrast(shown.pixelColor(x, y), ground));
            }
            QVERIFY2(most >= 4.5, qPrintable(QStringLiteral("%1 at red %2: %3:1")
                                                 .arg(control->objectName())
                                                 .arg(ground.red())
                                                 .arg(most, 0, 'f', 2)));
        }
    }
}

void ShadedTest::aControlOnASurfaceOfItsOwn_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("edited");
    QTest::newRow("1x") << "1" << false;
    QTest::newRow("2x") << "2" << false;
    QTest::newRow("1x, the time box being edited") << "1" << true;
    QTest::newRow("2x, the time box being edited") << "2" << true;
}

// Where each coloured control has a surface of its own (on Wayland), the surface shows exactly
// the window's pixels there, in every state of the control; and a colour step repaints the
// surface, not the window.
void ShadedTest::aControlOnASurfaceOfItsOwn() {
    QFETCH(QString, scale);
    QFETCH(bool, edited);
    testing::StartedWindow started;
    MainWindow &form = started.form;
    QVERIFY(moveToScreen(form, screenAt(scale)));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(testing::wholeFieldSize(form));
    QTRY_COMPARE(form.windowHandle()->size(), testing::wholeFieldSize(form));
    const WindowControls &c = started.controls();
    started.clockTick();
    started.dateTick();
    const int flashTime = QApplication::cursorFlashTime();
    const auto restoreFlashTime = qScopeGuard([&] { QApplication::setCursorFlashTime(flashTime); });
    // A cursor shows steadily, without repaints of its own, and only where it is edited.
    QApplication::setCursorFlashTime(0);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    c.armButton->setFocus();
    if (edited) {
        c.timeBox->setFocus();
        c.timeBox->setSelection(3, 2);
    }
    for (QWidget *control :
         {static_cast<QWidget *>(c.dateLabel), static_cast<QWidget *>(c.weekdayLabel),
          static_cast<QWidget *>(c.timeBox)}) {
        const QString name = control->objectName();
        const QImage drawnByTheWindow =
            form.grab(QRect(control->mapTo(&form, QPoint()), control->size())).toImage();
        ControlSurface surface(control);
        const auto drawnAgain = qScopeGuard([control] { control->setUpdatesEnabled(true); });
        QImage shown(drawnByTheWindow.size(), drawnByTheWindow.format());
        shown.setDevicePixelRatio(drawnByTheWindow.devicePixelRatio());
        shown.fill(Qt::transparent);
        {
            QPainter painter(&shown);
            surface.paintWindowPart(painter);
        }
        QVERIFY2(shown == drawnByTheWindow, qPrintable(name));
    }

    // A colour step repaints the window; with each control on its surface, it does not.
    testing::EventCounter windowUpdates(QEvent::UpdateRequest);
    form.installEventFilter(&windowUpdates);
    started.dateTick();
    QTRY_VERIFY(windowUpdates.count > 0);
    std::vector<std::unique_ptr<ControlSurface>> surfaces;
    for (QWidget *control :
         {static_cast<QWidget *>(c.dateLabel), static_cast<QWidget *>(c.weekdayLabel),
          static_cast<QWidget *>(c.timeBox)})
        surfaces.push_back(std::make_unique<ControlSurface>(control));
    // Whatever was still to be painted (the focus moved) is painted first.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    windowUpdates.count = 0;
    started.dateTick();
    QCoreApplication::processEvents();
    QCOMPARE(windowUpdates.count, 0);
}

QTEST_MAIN(ShadedTest)
#include "test_shaded.moc"
