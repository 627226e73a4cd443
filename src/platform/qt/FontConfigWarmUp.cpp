#include "platform/qt/FontConfigWarmUp.h"

#include <sys/resource.h>
#include <system_error>

#ifdef QUIBBIT_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quibbit {

#ifdef QUIBBIT_FONTCONFIG
namespace {

// Below this a thread's stack, which is as large as the stack limit, is too small for
// fontconfig's parser.
constexpr rlim_t ThreadStackNeeded = rlim_t{1024} * 1024;

// A thread takes its own stack and its own malloc arena; under a limit on the address space
// those crowd out the toolkit, and fontconfig does not survive every allocation failing.
bool LimitsTooTight() {
    rlimit addressSpace{};
    rlimit stack{};
    return getrlimit(RLIMIT_AS, &addressSpace) != 0 || addressSpace.rlim_cur != RLIM_INFINITY ||
           getrlimit(RLIMIT_STACK, &stack) != 0 ||
           (stack.rlim_cur != RLIM_INFINITY && stack.rlim_cur < ThreadStackNeeded);
}

} // namespace

// fontconfig loads its configuration once per process, whichever thread asks first; the
// toolkit's own call then finds it loaded. With no thread to be had, the toolkit reads it on the
// main thread when it first needs it.
FontConfigWarmUp::FontConfigWarmUp() {
    if (LimitsTooTight()) {
        return;
    }
    try {
        Worker = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}
#else
FontConfigWarmUp::FontConfigWarmUp() = default;
#endif

FontConfigWarmUp::~FontConfigWarmUp() {
    if (Worker.joinable()) {
        Worker.join();
    }
}

} // namespace quibbit
