#pragma once

#include "platform/AppIdentity.h"

namespace quibbit {

// The title and the version this build was made with.
class ProjectIdentity : public AppIdentity {
public:
    std::string AppTitle() const override;
    AppVersionNumber AppVersion() const override;
};

} // namespace quibbit
