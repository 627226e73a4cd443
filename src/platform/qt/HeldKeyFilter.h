#pragma once

#include <QObject>
#include <cstdint>
#include <map>

namespace quibbit {

// Keeps a held key's repeats from every path a press takes (a menu's shortcut, a key handler):
// only the first press of a hold gets through. Qt marks the X server's repeats itself only when
// it sees the repeat's press already queued behind its release; the server stamps both with one
// time, so that time tells them apart from a real release and press, which never share one.
class HeldKeyFilter : public QObject {
public:
    // Watches the given keys (Qt::Key values) in the whole application for the owner's life.
    HeldKeyFilter(QObject& owner, std::initializer_list<int> keys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct KeyTimes {
        // The X server's time of the last release, and of the last press and whether it was a
        // repeat; a press arrives twice, first as the check for shortcuts. 0: not seen.
        std::uint64_t ReleasedAt = 0;
        std::uint64_t PressedAt = 0;
        bool PressRepeated = false;
    };

    std::map<int, KeyTimes> Watched;
};

} // namespace quibbit
