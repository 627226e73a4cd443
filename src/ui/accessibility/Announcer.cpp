#include "ui/accessibility/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLoggingCategory>
#include <algorithm>
#include <functional>

namespace quibbit {

namespace {

// How often a text held back by an open box looks again.
constexpr int BoxRecheckMillis = 250;
// A reader does not stop speaking when a box opens: the box waits for a notification that may
// still be being spoken, this long at most, so that its alert is not queued behind it.
constexpr qint64 MostBoxWaitMillis = 4500;
// How often the waiting box looks whether the reader has read the notice.
constexpr int BoxWaitStepMillis = 50;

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

// The label that holds the text: when a reader reads it, it is about to speak it.
class ReadLabelAccessible : public QAccessibleWidget {
public:
    ReadLabelAccessible(QLabel* label, std::function<void()> read)
        : QAccessibleWidget(label, QAccessible::StaticText), Read(std::move(read)) {}

    QString text(QAccessible::Text kind) const override {
        const QString text = static_cast<QLabel*>(widget())->text();
        if (kind == QAccessible::Name) {
            if (!text.isEmpty()) {
                Read();
            }
            return text;
        }
        return QAccessibleWidget::text(kind);
    }

private:
    std::function<void()> Read;
};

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
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    // The announcer's one label, which may be asked for before the announcer has its pointer.
    auto* label = qobject_cast<QLabel*>(object);
    auto* announcer = label != nullptr ? qobject_cast<Announcer*>(label->parent()) : nullptr;
    if (announcer == nullptr) {
        return nullptr;
    }
    return new ReadLabelAccessible(label, [announcer] {
        // The bridge reads the text itself as it is set, to tell of the change.
        if (!announcer->Saying) {
            announcer->Pacer.ReaderRead(announcer->Clock.elapsed());
        }
    });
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
    Pacer.Hold(true, Clock.elapsed());
    QElapsedTimer waited;
    waited.start();
    while (Pacer.BoxWait(Clock.elapsed()) > 0 && waited.elapsed() < MostBoxWaitMillis) {
        QEventLoop heard;
        QTimer::singleShot(BoxWaitStepMillis, &heard, &QEventLoop::quit);
        heard.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const qint64 wait = waited.elapsed();
    Pacer.BoxOpens(wait >= BoxWaitStepMillis);
    hide();
    qCInfo(NewsLog, "%lld box opens%s", Stamp(),
           wait >= BoxWaitStepMillis
               ? qPrintable(QStringLiteral(", after %1 ms for a notice").arg(wait))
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
    Saying = true;
    hide();
    Message->setText(QString::fromStdString(text));
    show();
    Saying = false;
    const AnnouncementPacer::Tally& counted = Pacer.Counted();
    qCInfo(NewsLog, "%lld offered '%s' (said %d, dropped %d, cut %d, box waits %d)", Stamp(),
           text.c_str(), counted.Said, counted.Dropped, counted.Cut, counted.BoxWaits);
}

} // namespace quibbit
