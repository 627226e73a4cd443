/*
 * Answers the AppIdentity queries with the title and version constants from the build's version
 * header.
 */
#include "platform/ProjectIdentity.h"

#include "QuibbitVersion.h"

namespace quibbit {

std::string ProjectIdentity::AppTitle() const {
    return QuibbitTitle;
}

AppVersionNumber ProjectIdentity::AppVersion() const {
    return {QuibbitVersionMajor, QuibbitVersionMinor, QuibbitVersionRevision};
}

} // namespace quibbit
