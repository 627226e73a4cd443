#include "ui/accessibility/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace quibbit {

namespace {

// How often a text held back by an open box looks again.
constexpr int BoxRecheckMillis = 250;

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    // Before anything asks for this widget's interface.
    QAccessible::installFactory(&Announcer::Create);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Message = new QLabel(this);
    Message->setObjectName(QStringLiteral("announcement"));
    Message->setTextFormat(Qt::PlainText);
    resize(0, 0);
    hide();
    Clock.start();
    Waiting.setSingleShot(true);
    connect(&Waiting, &QTimer::timeout, this, &Announcer::SayDue);
    qApp->installEventFilter(this);
}

QAccessibleInterface* Announcer::Create(const QString& /*key*/, QObject* object) {
    auto* announcer = qobject_cast<Announcer*>(object);
    if (announcer == nullptr) {
        return nullptr;
    }
    return new QAccessibleWidget(announcer, QAccessible::Notification);
}

void Announcer::Announce(const std::string& text, AnnouncementTopic topic) {
    if (!text.empty() && QAccessible::isActive()) {
        Offer(text, topic);
    }
}

void Announcer::DropWaiting() {
    Pacer.DropKept();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    // The reader hears of a key as it is pressed, when Qt first asks about shortcuts. Copies of
    // the press that the accessibility bridge posts once the reader has seen it come later,
    // after what the key led to, and are not counted.
    const bool pressed =
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        event->spontaneous();
    if (pressed) {
        Pacer.KeyPressed(Clock.elapsed());
        WaitForNext();
    }
    return QWidget::eventFilter(watched, event);
}

void Announcer::Offer(const std::string& text, AnnouncementTopic topic) {
    Pacer.Hold(QApplication::activeModalWidget() != nullptr);
    if (auto now = Pacer.Offer(text, topic, Clock.elapsed())) {
        Say(*now);
    }
    WaitForNext();
}

void Announcer::SayDue() {
    const bool boxOpen = QApplication::activeModalWidget() != nullptr;
    Pacer.Hold(boxOpen);
    if (boxOpen) {
        Waiting.start(BoxRecheckMillis);
        return;
    }
    if (auto due = Pacer.TakeDue(Clock.elapsed())) {
        Say(*due);
    }
    WaitForNext();
}

void Announcer::WaitForNext() {
    const bool boxOpen = QApplication::activeModalWidget() != nullptr;
    Pacer.Hold(boxOpen);
    const qint64 now = Clock.elapsed();
    if (auto when = Pacer.Due()) {
        Waiting.start(*when <= now ? 0 : static_cast<int>(*when - now));
    } else if (boxOpen) {
        Waiting.start(BoxRecheckMillis);
    }
}

void Announcer::Say(const std::string& text) {
    // Appearing is what readers announce; an unseen widget of no size shows nothing.
    hide();
    Message->setText(QString::fromStdString(text));
    show();
}

} // namespace quibbit
