#pragma once

#include <string>
#include <string_view>

namespace quibbit {

// The text as it is shown: each run of two or more spaces, which separates passages, becomes a
// line break, so every passage starts a new line whatever the font's metrics.
std::string PassagesOnSeparateLines(std::string_view text);

} // namespace quibbit
