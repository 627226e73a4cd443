#include "ui/accessibility/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLoggingCategory>
#include <algorithm>

namespace quibbit {

namespace {

// How often a text held back by an open box looks again.
constexpr int BoxRecheckMillis = 250;
// A reader does not stop speaking when a box opens: the box waits for a notification that may
// still be being spoken, this long at most, so that its alert is not queued behind it.
constexpr qint64 MostBoxWaitMillis = 4500;

// Off unless asked for: QT_LOGGING_RULES="quibbit.news.info=true".
Q_LOGGING_CATEGORY(NewsLog, "quibbit.news", QtWarningMsg)

// The wall clock's milliseconds, which a test compares with when the reader spoke.
qint64 Stamp() {
    return QDateTime::currentMSecsSinceEpoch();
}

const char* TopicName(AnnouncementTopic topic) {
    switch (topic) {
    case AnnouncementTopic::Counters:
        return "counters";
    case AnnouncementTopic::Level:
        return "level";
    case AnnouncementTopic::NewGame:
        return "new game";
    case AnnouncementTopic::Pause:
        return "pause";
    case AnnouncementTopic::AskedCounters:
        return "asked counters";
    case AnnouncementTopic::AskedApple:
        return "asked apple";
    }
    return "";
}

} // namespace

Announcer::Announcer(QWidget* parent, AnnouncementPacer::NoticeReader read)
    : QWidget(parent), Pacer(std::move(read)) {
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

void Announcer::Announce(AnnouncementTopic topic) {
    if (QAccessible::isActive()) {
        Offer(topic);
    }
}

void Announcer::DropWaiting() {
    Pacer.DropKept();
}

void Announcer::Steered() {
    Pacer.Steered(Clock.elapsed());
}

bool Announcer::Held() const {
    return BoxUp || QApplication::activeModalWidget() != nullptr;
}

void Announcer::BoxOpening() {
    BoxUp = true;
    const qint64 now = Clock.elapsed();
    Pacer.Hold(true, now);
    const qint64 speaking = std::min<qint64>(Pacer.BoxComing(now), MostBoxWaitMillis);
    if (speaking > 0) {
        QEventLoop heard;
        QTimer::singleShot(static_cast<int>(speaking), &heard, &QEventLoop::quit);
        heard.exec(QEventLoop::ExcludeUserInputEvents);
    }
    hide();
    qCInfo(NewsLog, "%lld box opens%s", Stamp(),
           speaking > 0 ? qPrintable(QStringLiteral(", after %1 ms for a notice").arg(speaking))
                        : "");
}

void Announcer::BoxClosed() {
    BoxUp = false;
    qCInfo(NewsLog, "%lld box closes", Stamp());
    WaitForNext();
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

void Announcer::Offer(AnnouncementTopic topic) {
    Pacer.Hold(Held(), Clock.elapsed());
    const AnnouncementPacer::Tally before = Pacer.Counted();
    if (auto now = Pacer.Offer(topic, Clock.elapsed())) {
        Say(*now);
    } else if (Pacer.Counted().Dropped != before.Dropped) {
        qCInfo(NewsLog, "%lld dropped %s, no longer holding", Stamp(), TopicName(topic));
    } else {
        qCInfo(NewsLog, "%lld kept %s", Stamp(), TopicName(topic));
    }
    WaitForNext();
}

void Announcer::SayDue() {
    const bool boxOpen = Held();
    Pacer.Hold(boxOpen, Clock.elapsed());
    if (boxOpen) {
        Waiting.start(BoxRecheckMillis);
        return;
    }
    const int dropped = Pacer.Counted().Dropped;
    if (auto due = Pacer.TakeDue(Clock.elapsed())) {
        Say(*due);
    }
    if (Pacer.Counted().Dropped != dropped) {
        qCInfo(NewsLog, "%lld dropped %d kept, no longer holding", Stamp(),
               Pacer.Counted().Dropped - dropped);
    }
    WaitForNext();
}

void Announcer::WaitForNext() {
    const bool boxOpen = Held();
    Pacer.Hold(boxOpen, Clock.elapsed());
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
    const AnnouncementPacer::Tally& counted = Pacer.Counted();
    qCInfo(NewsLog, "%lld offered '%s' (said %d, dropped %d, cut %d, box waits %d)", Stamp(),
           text.c_str(), counted.Said, counted.Dropped, counted.Cut, counted.BoxWaits);
}

} // namespace quibbit
