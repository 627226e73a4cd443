/*
 * Filters on the whole application, looking only at the ShortcutOverride, KeyPress and KeyRelease
 * events of the watched keys. A press is swallowed when Qt marks it a repeat, or when its X time
 * equals the key's last real release.
 */
#include "platform/qt/HeldKeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace quibbit {

HeldKeyFilter::HeldKeyFilter(QObject& owner, std::initializer_list<int> keys) : QObject(&owner) {
    for (int key : keys) {
        Watched[key] = {};
    }
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldKeyFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const auto found = Watched.find(key->key());
    if (found == Watched.end()) {
        return false;
    }
    KeyTimes& times = found->second;
    const std::uint64_t at = key->timestamp();
    if (type == QEvent::KeyRelease) {
        // Only a real release's time is kept, for the next press to compare with.
        if (!key->isAutoRepeat()) {
            times.ReleasedAt = at;
        }
        return false;
    }
    bool repeated = key->isAutoRepeat();
    // The ShortcutOverride and the KeyPress of one press share a time, so the second repeats the
    // first's verdict; a time of 0 matches nothing.
    if (at != 0 && at == times.PressedAt) {
        repeated = repeated || times.PressRepeated;
    } else {
        repeated = repeated || (at != 0 && at == times.ReleasedAt);
        times.PressedAt = at;
        times.PressRepeated = repeated;
    }
    if (!repeated) {
        return false;
    }
    // Taken here: no shortcut fires for it, and the press itself then reaches no one.
    event->accept();
    return true;
}

} // namespace quibbit
