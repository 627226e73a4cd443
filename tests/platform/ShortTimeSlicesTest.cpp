/*
 * Checks that AskForShortTimeSlices shortens a normal thread's kernel time slice but leaves the
 * policy and nice value alone, and that it takes no action for other policies. AskOnAThread runs
 * each request on a fresh thread, first applying a setup step. It then gathers the results, so the
 * test process's own scheduling is never changed. Other platforms only check that nothing is asked
 * for.
 */
#include "platform/ShortTimeSlices.h"
#include "support/KernelTimeSlices.h"

#include <gtest/gtest.h>
#include <thread>

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace quibbit {
namespace {

#ifdef __linux__

struct ThreadScheduling {
    // -1 is no valid policy, so a value never filled in shows up plainly.
    int Policy = -1;
    int Nice = 0;
    std::int64_t SliceNs = 0;
    bool Taken = false;
};

// Runs on a thread of its own, so the test process keeps its scheduling.
template <typename Before> ThreadScheduling AskOnAThread(Before before) {
    ThreadScheduling seen;
    // The lambda writes into seen by reference, and join finishes before seen is returned.
    std::thread([&] {
        before();
        seen.Taken = AskForShortTimeSlices();
        seen.Policy = sched_getscheduler(0);
        // On Linux, getpriority given a thread id reports that one thread's nice value.
        seen.Nice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
        seen.SliceNs = ThreadTimeSliceNs();
    }).join();
    return seen;
}

TEST(ShortTimeSlices, ShortenTheSliceAndKeepThePolicyAndTheNiceValue) {
    if (!KernelGrantsTimeSlices()) {
        GTEST_SKIP() << "this kernel has no time slice to ask for (Linux 6.12 and later have)";
    }
    const ThreadScheduling seen =
        AskOnAThread([] { setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 3); });
    EXPECT_TRUE(seen.Taken);
    EXPECT_EQ(seen.SliceNs, ShortTimeSliceNs);
    EXPECT_EQ(seen.Policy, SCHED_OTHER);
    EXPECT_EQ(seen.Nice, 3);
}

TEST(ShortTimeSlices, LeaveAThreadOfAnotherPolicyAlone) {
    std::int64_t sliceBefore = 0;
    const ThreadScheduling seen = AskOnAThread([&] {
        const sched_param none{};
        // SCHED_IDLE takes a static priority of 0, which the zeroed sched_param gives.
        ASSERT_EQ(sched_setscheduler(0, SCHED_IDLE, &none), 0);
        sliceBefore = ThreadTimeSliceNs();
    });
    EXPECT_FALSE(seen.Taken);
    EXPECT_EQ(seen.Policy, SCHED_IDLE);
    // The slice read after the request equals the one read before, so nothing was changed.
    EXPECT_EQ(seen.SliceNs, sliceBefore);
}

#else

TEST(ShortTimeSlices, AreNotAskedForElsewhere) {
    // Off Linux, no request is made and the slice reads as 0.
    EXPECT_FALSE(AskForShortTimeSlices());
    EXPECT_EQ(ThreadTimeSliceNs(), 0);
}

#endif

} // namespace
} // namespace quibbit
