#pragma once

#include <stdexcept>
#include <string>

namespace quibbit::replay {

// A script the tool cannot run, or a run that cannot go on; the message is one line.
class ReplayError : public std::runtime_error {
public:
    explicit ReplayError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace quibbit::replay
