#pragma once

#include <cstdint>
#include <string>

namespace quibbit {

struct AppVersionNumber {
    std::int16_t Major = 0;
    std::int16_t Minor = 0;
    std::int16_t Revision = 0;
};

// The application's title and version as the runtime reports them.
class AppIdentity {
public:
    virtual ~AppIdentity() = default;

    virtual std::string AppTitle() const = 0;
    virtual AppVersionNumber AppVersion() const = 0;
};

} // namespace quibbit
