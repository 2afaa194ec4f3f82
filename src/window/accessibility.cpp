#include "accessibility.h"

#include "drawing/canvas.h"
#include "spokendescription.h"
#include "stars/star.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QLineEdit>

namespace morvanta {

namespace {

// Marks a box whose text is a time of day, "HH:mm:ss".
constexpr char kAnnouncedByMinute[] = "announcedByMinute";

QStringView minuteOf(const QString &time) {
    return QStringView(time).left(time.lastIndexOf(u':'));
}

void passOnAnnouncements(QAccessibleEvent *event) {
    if (!passesOn(*event))
        return;
    // Qt hands an update to the platform's bridge only while no handler is installed.
    // QAccessible::installUpdateHandler is public in Qt's header but marked internal in its
    // documentation: should a Qt upgrade change how it is called, updates stop or come every
    // second, and WindowTest::theTimeIsAnnouncedByMinute and e2e_accessibility fail.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOnAnnouncements);
}

// Keeps a box's text unselected when the keyboard reaches it, as when it is clicked, where a
// selection would trouble a screen reader. The running time's next second would clear it, and a
// screen reader would say "text unselected" a second after the user arrived. An empty box would
// select its nothing, and the selection's news, told before the focus, left a screen reader silent.
class ArrivesUnselected : public QObject {
public:
    explicit ArrivesUnselected(QLineEdit *box) : QObject(box), box_(box) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::FocusIn)
            return false;
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::ShortcutFocusReason)
            return false;
        if (!box_->text().isEmpty() && !box_->property(kAnnouncedByMinute).toBool())
            return false;
        // The one reason for which a text box selects nothing as it takes the focus.
        QFocusEvent arrival(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(box_, &arrival);
        return true;
    }

private:
    QLineEdit *box_;
};

// While the time box has the focus, its description names the minute shown, so that a screen
// reader speaks each new minute: it speaks a change of the focused control's description, but
// not a new text it did not see typed. Arriving, the user hears the whole time anyway: the
// description is empty until the minute changes.
class MinuteDescription : public QObject {
public:
    explicit MinuteDescription(QLineEdit *box) : QObject(box), box_(box) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &MinuteDescription::follow);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::FocusOut)
            describe(QString());
        return false;
    }

private:
    void follow(const QString &text) {
        if (box_->isModified())
            return; // typed over: the minute is the clock's
        const bool newMinute = minuteOf(text) != minuteOf(shown_);
        shown_ = text;
        if (newMinute && box_->hasFocus())
            describe(minuteOf(text).toString());
    }
    void describe(const QString &description) {
        if (description == box_->accessibleDescription())
            return;
        box_->setAccessibleDescription(description);
        tellDescription(box_, description);
    }

    QLineEdit *box_;
    QString shown_; // the clock's last text
};

class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(QWidget *surface) : QAccessibleWidget(surface) {}

    int childCount() const override { return int(controls().size()); }
    QAccessibleInterface *child(int index) const override {
        const QObjectList shown = controls();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child ? int(controls().indexOf(child->object())) : -1;
    }

private:
    QObjectList controls() const {
        QObjectList shown;
        for (QObject *child : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (control && !control->isWindow() && !qobject_cast<Star *>(control))
                shown.append(control);
        }
        return shown;
    }
};

// What assistive technology is shown of the window's surface: asked by Qt for every object it
// describes.
QAccessibleInterface *surfaceAccessible(const QString &, QObject *object) {
    auto *surface = qobject_cast<Canvas *>(object);
    return surface ? new SurfaceAccessible(surface) : nullptr;
}

} // namespace

void installSurfaceAccessible() {
    QAccessible::installFactory(surfaceAccessible); // Qt keeps each factory once
}

void announceArrival(QLineEdit *box) {
    new ArrivesUnselected(box); // the box owns it
}

void announceByMinute(QLineEdit *timeBox) {
    timeBox->setProperty(kAnnouncedByMinute, true);
    new MinuteDescription(timeBox); // the box owns it
    // Another handler, where one was installed, keeps its place.
    if (const auto previous = QAccessible::installUpdateHandler(passOnAnnouncements);
        previous && previous != passOnAnnouncements)
        QAccessible::installUpdateHandler(previous);
}

bool passesOn(const QAccessibleEvent &event) {
    const QObject *source = event.object();
    if (!source || !source->property(kAnnouncedByMinute).toBool())
        return true;
    // Its description is told with its text (see MinuteDescription).
    if (event.type() == QAccessible::DescriptionChanged)
        return false;
    if (event.type() != QAccessible::TextUpdated)
        return true;
    // Focused, the description tells each minute; a screen reader that spoke the text as well
    // would say the minute twice.
    if (static_cast<const QWidget *>(source)->hasFocus())
        return false;
    const auto &update = static_cast<const QAccessibleTextUpdateEvent &>(event);
    return minuteOf(update.textRemoved()) != minuteOf(update.textInserted());
}

} // namespace morvanta
