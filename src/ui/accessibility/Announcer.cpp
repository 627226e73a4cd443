#include "ui/accessibility/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <algorithm>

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
    resize(0, 0);
    hide();
    Clock.start();
    Waiting.setSingleShot(true);
    connect(&Waiting, &QTimer::timeout, this, &Announcer::SayDue);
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

void Announcer::Offer(const std::string& text, AnnouncementTopic topic) {
    if (auto now = Pacer.Offer(text, topic, Clock.elapsed())) {
        Say(*now);
        return;
    }
    if (!Waiting.isActive()) {
        WaitForNext();
    }
}

void Announcer::SayDue() {
    if (QApplication::activeModalWidget() != nullptr) {
        Waiting.start(BoxRecheckMillis);
        return;
    }
    if (auto due = Pacer.TakeDue(Clock.elapsed())) {
        Say(*due);
    }
    WaitForNext();
}

void Announcer::WaitForNext() {
    if (auto when = Pacer.Due()) {
        Waiting.start(static_cast<int>(std::max<qint64>(0, *when - Clock.elapsed())));
    }
}

void Announcer::Say(const std::string& text) {
    setAccessibleName(QString::fromStdString(text));
    // Appearing is what readers announce; an unseen widget of no size shows nothing.
    hide();
    show();
}

} // namespace quibbit
