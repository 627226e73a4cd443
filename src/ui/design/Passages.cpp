/*
 * Copies the text character by character, except that each run of spaces collapses: a single space
 * stays a space, and two or more become one line break.
 */
#include "ui/design/Passages.h"

namespace quibbit {

std::string PassagesOnSeparateLines(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        if (text[position] != ' ') {
            shown += text[position++];
            continue;
        }
        std::size_t runEnd = text.find_first_not_of(' ', position);
        if (runEnd == std::string_view::npos) {
            runEnd = text.size();
        }
        // For example, "a  b c" gives "a", a line break, then "b c"; a run at the very end counts
        // the same.
        shown += runEnd - position >= 2 ? '\n' : ' ';
        position = runEnd;
    }
    return shown;
}

} // namespace quibbit
