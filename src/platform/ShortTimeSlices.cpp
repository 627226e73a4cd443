#include "platform/ShortTimeSlices.h"

#ifdef __linux__
#include <cstring>
#include <linux/sched.h>
#include <linux/sched/types.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace quibbit {

#ifdef __linux__

namespace {

bool ReadAttributes(sched_attr& attributes) {
    std::memset(&attributes, 0, sizeof attributes);
    return syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) == 0;
}

} // namespace

// For the fair policies, the kernel reads the runtime field as the slice asked for. A thread
// someone gave another policy keeps it untouched.
bool AskForShortTimeSlices() {
    sched_attr attributes{};
    if (!ReadAttributes(attributes) ||
        (attributes.sched_policy != SCHED_NORMAL && attributes.sched_policy != SCHED_BATCH)) {
        return false;
    }
    attributes.size = sizeof attributes;
    // Only this flag is ours to keep; the others would ask for more than the slice.
    attributes.sched_flags &= SCHED_FLAG_RESET_ON_FORK;
    attributes.sched_runtime = ShortTimeSliceNs;
    return syscall(SYS_sched_setattr, 0, &attributes, 0) == 0 &&
           ThreadTimeSliceNs() == ShortTimeSliceNs;
}

std::int64_t ThreadTimeSliceNs() {
    sched_attr attributes{};
    return ReadAttributes(attributes) ? static_cast<std::int64_t>(attributes.sched_runtime) : 0;
}

#else

bool AskForShortTimeSlices() {
    return false;
}

std::int64_t ThreadTimeSliceNs() {
    return 0;
}

#endif

} // namespace quibbit
