// The controls that change colour on every frame paint themselves from kept looks; whatever the
// state, their pixels must be those of the plain control in that colour.
#include "drawing/canvas.h"
#include "widgets/shadedlabel.h"
#include "widgets/shadedlineedit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace morvanta;

namespace {

enum class Dots { None, Before, After };

const QColor kShades[] = {QColor(10, 155, 50), QColor(20, 155, 50), QColor(10, 155, 50),
                          QColor(250, 155, 50)};

// A surface with a shaded control and a plain twin in the same place; one shows at a time.
template <typename Plain, typename Shaded> struct Twins {
    Canvas surface{QSize(240, 90), 0x00FFC0FF, nullptr};
    Plain *plain;
    Shaded *shaded;
    // Takes the focus when the window opens, so neither twin shows a cursor unasked.
    QWidget *elsewhere;
    QRect place{40, 30, 145, 33};

    explicit Twins(const QString &text)
        : plain(new Plain(text, &surface)), shaded(new Shaded(text, &surface)),
          elsewhere(new QWidget(&surface)) {
        for (QWidget *control : {static_cast<QWidget *>(plain), static_cast<QWidget *>(shaded)})
            control->setGeometry(place);
        elsewhere->setGeometry(0, 0, 1, 1);
        elsewhere->setFocusPolicy(Qt::StrongFocus);
        elsewhere->setFocus();
        surface.resize(240, 90);
    }

    // The pixels around and under the place, with one twin showing (and being edited).
    QImage seen(QWidget *showing, bool focused = false) {
        plain->setVisible(showing == plain);
        shaded->setVisible(showing == shaded);
        if (focused) {
            showing->setFocus();
            if (!QTest::qWaitFor([showing] { return showing->hasFocus(); }))
                return {};
        }
        return surface.grab(place.adjusted(-3, -3, 3, 3)).toImage();
    }

    // Dots across every corner of the place, some half under it.
    void dotCorners() {
        surface.setForeColour(0x000000FF);
        surface.setPenWidth(3);
        for (const QPoint corner :
             {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()}) {
            for (int d = -2; d <= 2; ++d)
                surface.drawPoint(QPointF(corner.x() + d, corner.y() + d) * 15);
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
    void labelPaintsAsAPlainOne_data();
    void labelPaintsAsAPlainOne();
};

void ShadedTest::textBoxPaintsAsAPlainOne_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Dots>("dots");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("leadingAction");
    QTest::newRow("the running time")
        << "08:45:07" << Dots::None << false << false << true << false;
    QTest::newRow("no text") << "" << Dots::None << false << false << true << false;
    QTest::newRow("Chinese text") << "当前时间" << Dots::None << false << false << true << false;
    QTest::newRow("dots under its corners")
        << "08:45:07" << Dots::Before << false << false << true << false;
    QTest::newRow("dots drawn under it after its looks were kept")
        << "08:45:07" << Dots::After << false << false << true << false;
    QTest::newRow("text wider than the box")
        << "08:45:07 08:45:07 08:45:07 08:45:07" << Dots::Before << false << false << true << false;
    QTest::newRow("being edited") << "08:45:07" << Dots::Before << true << false << true << false;
    QTest::newRow("part of the text selected")
        << "08:45:07" << Dots::None << false << true << true << false;
    QTest::newRow("an action before the text")
        << "08:45:07" << Dots::None << false << false << true << true;
    QTest::newRow("disabled") << "08:45:07" << Dots::None << false << false << false << false;
}

void ShadedTest::textBoxPaintsAsAPlainOne() {
    QFETCH(QString, text);
    QFETCH(Dots, dots);
    QFETCH(bool, focused);
    QFETCH(bool, selected);
    QFETCH(bool, enabled);
    QFETCH(bool, leadingAction);
    Twins<QLineEdit, ShadedLineEdit> twins(text);
    connect(&twins.surface, &Canvas::changed, twins.shaded, &ShadedLineEdit::backdropChanged);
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
    for (const QColor &shade : kShades) {
        if (dots == Dots::After && &shade == &kShades[2])
            twins.dotCorners();
        QPalette palette = twins.plain->palette();
        palette.setColor(QPalette::Base, shade);
        twins.plain->setPalette(palette);
        twins.shaded->setShade(shade);
        const QImage expected = twins.seen(twins.plain, focused);
        QVERIFY(!expected.isNull());
        QCOMPARE(twins.seen(twins.shaded, focused), expected);
    }
    QCOMPARE(twins.shaded->shade(), kShades[std::size(kShades) - 1]);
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
        twins.shaded->setShade(shade);
        twins.shaded->repaint();
    }
    QCOMPARE(twins.shaded->palette(), before);
    QVERIFY(QTest::qWaitForWindowActive(&twins.surface));
    twins.shaded->setFocus();
    QTRY_VERIFY(twins.shaded->hasFocus());
    // Being edited, it paints as a plain box does: from its palette.
    QCOMPARE(twins.shaded->palette().color(QPalette::Base), kShades[std::size(kShades) - 1]);
}

void ShadedTest::labelPaintsAsAPlainOne_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("the date") << "2026年12月13日";
    QTest::newRow("the weekday") << "星期：星期日";
    QTest::newRow("no caption") << "";
    QTest::newRow("a caption that wraps") << "星期：星期日 星期：星期日 星期：星期日";
}

void ShadedTest::labelPaintsAsAPlainOne() {
    QFETCH(QString, caption);
    Twins<QLabel, ShadedLabel> twins(caption);
    for (QLabel *label : {twins.plain, static_cast<QLabel *>(twins.shaded)}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
    }
    twins.surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&twins.surface));
    for (const QColor &shade : kShades) {
        QPalette palette = twins.plain->palette();
        palette.setColor(QPalette::Window, shade);
        twins.plain->setPalette(palette);
        twins.shaded->setShade(shade);
        QCOMPARE(twins.seen(twins.shaded), twins.seen(twins.plain));
    }
}

QTEST_MAIN(ShadedTest)
#include "test_shaded.moc"
