/*
 * Checks HeldKeyFilter, which lets only the first press of a held key through for the keys it was
 * given. Receiver records each ShortcutOverride and KeyPress that reaches it. Press, Release and
 * Join build a list of timed key events, which is sent in order, while the filter is alive, to a
 * receiver the filter was never handed.
 */
#include "platform/qt/HeldKeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quibbit {
namespace {

// Counts the presses and shortcut checks that reach it past the filter.
class Receiver : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            // 's' stands for a shortcut check and 'k' for a press, so one press that gets through
            // adds "sk".
            Reached.push_back(event->type() == QEvent::KeyPress ? 'k' : 's');
        }
        // Passing the event on keeps normal QObject handling after the record is taken.
        return QObject::event(event);
    }

    std::string Reached;
};

struct KeyStep {
    QEvent::Type Type;
    std::uint64_t At;
    bool AutoRepeat;
};

// Each press arrives as the shortcut check and then the press, both with the press's time.
std::vector<KeyStep> Press(std::uint64_t at, bool autoRepeat = false) {
    return {{QEvent::ShortcutOverride, at, autoRepeat}, {QEvent::KeyPress, at, autoRepeat}};
}

std::vector<KeyStep> Release(std::uint64_t at, bool autoRepeat = false) {
    return {{QEvent::KeyRelease, at, autoRepeat}};
}

std::vector<KeyStep> Join(std::initializer_list<std::vector<KeyStep>> parts) {
    // Joins the event lists in the order given, so a case reads as a timeline.
    std::vector<KeyStep> joined;
    for (const auto& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

TEST(HeldKeyFilter, OnlyTheFirstPressOfAHoldGetsThrough) {
    struct Case {
        const char* Name;
        std::vector<KeyStep> Steps;
        std::string Reached;
    };
    // Repeats are caught in two ways: when Qt marks them autoRepeat, or when a release and a press
    // share one timestamp, as at 760 and 800. A release at 900 followed by a press at 1200 is a
    // new press. Time 0 is never read as a repeat, so events sent from code all get through.
    const Case cases[] = {
        {"two real presses", Join({Press(100), Release(180), Press(400), Release(470)}), "sksk"},
        {"repeats Qt marked",
         Join({Press(100), Release(760, true), Press(760, true), Release(800, true),
               Press(800, true), Release(900)}),
         "sk"},
        {"repeats Qt did not mark: release and press at one time",
         Join({Press(100), Release(760), Press(760), Release(800), Press(800), Release(950)}),
         "sk"},
        {"a real press after a hold",
         Join({Press(100), Release(760), Press(760), Release(900), Press(1200)}), "sksk"},
        {"events with no time, as from code", Join({Press(0), Release(0), Press(0)}), "sksk"},
    };
    for (const Case& c : cases) {
        QObject owner;
        // A fresh owner, filter and receiver for each case keep a hold from carrying over into the
        // next case.
        HeldKeyFilter filter(owner, {Qt::Key_P});
        Receiver receiver;
        for (const KeyStep& step : c.Steps) {
            QKeyEvent event(step.Type, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"),
                            step.AutoRepeat);
            // The timestamp is what tells unmarked repeats apart, so it is set on every event.
            event.setTimestamp(step.At);
            QCoreApplication::sendEvent(&receiver, &event);
        }
        EXPECT_EQ(receiver.Reached, c.Reached) << c.Name;
    }
}

TEST(HeldKeyFilter, OtherKeysPassUntouched) {
    QObject owner;
    HeldKeyFilter filter(owner, {Qt::Key_P});
    Receiver receiver;
    for (bool autoRepeat : {false, true, true}) {
        // Key_Left is not in the filter's list, so even autoRepeat presses reach the receiver. No
        // shortcut check is sent, so only 'k' is recorded.
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(&receiver, &event);
    }
    EXPECT_EQ(receiver.Reached, "kkk");
}

} // namespace
} // namespace quibbit
