#include "platform/qt/FontConfigWarmUp.h"

#ifdef QUIBBIT_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quibbit {

#ifdef QUIBBIT_FONTCONFIG
// fontconfig loads its configuration once per process, whichever thread asks first; the
// toolkit's own call then finds it loaded.
FontConfigWarmUp::FontConfigWarmUp() : Worker([] { FcInit(); }) {}
#else
FontConfigWarmUp::FontConfigWarmUp() = default;
#endif

FontConfigWarmUp::~FontConfigWarmUp() {
    if (Worker.joinable()) {
        Worker.join();
    }
}

} // namespace quibbit
