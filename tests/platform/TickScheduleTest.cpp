#include "platform/TickSchedule.h"

#include <gtest/gtest.h>
#include <ostream>

namespace quibbit {
namespace {

constexpr std::int64_t Ms = 1000000;

struct ScheduleCase {
    const char* Name;
    TickEvent Event;
    bool Running;
    std::int32_t IntervalMs;
    std::int64_t PreviousDueNs;
    std::int64_t NowNs;
    std::int64_t ExpectedDueNs;
};

std::ostream& operator<<(std::ostream& out, const ScheduleCase& scheduleCase) {
    return out << scheduleCase.Name;
}

class NextTickDue : public testing::TestWithParam<ScheduleCase> {};

TEST_P(NextTickDue, FollowsThePreciseTimersRule) {
    const ScheduleCase& c = GetParam();
    EXPECT_EQ(NextTickDueNs(c.Event, c.Running, c.IntervalMs, c.PreviousDueNs, c.NowNs),
              c.ExpectedDueNs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextTickDue,
    testing::Values(
        // A start counts one interval from now, whatever was due before.
        ScheduleCase{"start", TickEvent::Started, true, 50, 0, 1000 * Ms, 1050 * Ms},
        ScheduleCase{"restart", TickEvent::Started, true, 50, 990 * Ms, 1000 * Ms, 1050 * Ms},
        // On time or a little late: one interval after the tick was due, so no drift.
        ScheduleCase{"on time", TickEvent::Ticked, true, 50, 1000 * Ms, 1000 * Ms, 1050 * Ms},
        ScheduleCase{"late", TickEvent::Ticked, true, 50, 1000 * Ms, 1003 * Ms, 1050 * Ms},
        ScheduleCase{"late by nearly an interval", TickEvent::Ticked, true, 50, 1000 * Ms,
                     1049 * Ms, 1050 * Ms},
        // Later than an interval: the missed ticks are dropped, counting from now.
        ScheduleCase{"later than an interval", TickEvent::Ticked, true, 50, 1000 * Ms, 1051 * Ms,
                     1101 * Ms},
        // Early (a tick sent by hand): the step starts again from now.
        ScheduleCase{"early", TickEvent::Ticked, true, 50, 1000 * Ms, 990 * Ms, 1040 * Ms},
        // A new interval applies from the tick that follows.
        ScheduleCase{"interval change", TickEvent::Ticked, true, 120, 1000 * Ms, 1001 * Ms,
                     1120 * Ms},
        // Nothing is due while stopped or without an interval.
        ScheduleCase{"stop", TickEvent::Stopped, false, 50, 1000 * Ms, 1001 * Ms, 0},
        ScheduleCase{"tick after stop", TickEvent::Ticked, false, 50, 1000 * Ms, 1001 * Ms, 0},
        ScheduleCase{"start while stopped", TickEvent::Started, false, 50, 0, 1000 * Ms, 0},
        ScheduleCase{"no interval", TickEvent::Started, true, 0, 0, 1000 * Ms, 0}),
    [](const testing::TestParamInfo<ScheduleCase>& info) {
        std::string name = info.param.Name;
        for (char& character : name) {
            character = character == ' ' ? '_' : character;
        }
        return name;
    });

} // namespace
} // namespace quibbit
