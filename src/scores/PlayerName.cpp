#include "scores/PlayerName.h"

#include <cstdint>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace quibbit {

namespace {

// One code point decoded from the front of text, and how many bytes it took; nothing for a
// malformed sequence (overlong, a surrogate, beyond U+10FFFF or cut short), which takes one.
struct Decoded {
    std::optional<char32_t> CodePoint;
    std::size_t Length = 1;
};

Decoded DecodeOne(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0U) == 0xC0) {
        length = 2;
        value = lead & 0x1FU;
        smallest = 0x80;
    } else if ((lead & 0xF0U) == 0xE0) {
        length = 3;
        value = lead & 0x0FU;
        smallest = 0x800;
    } else if ((lead & 0xF8U) == 0xF0) {
        length = 4;
        value = lead & 0x07U;
        smallest = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length) {
        return {};
    }
    for (std::size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[index]);
        if ((next & 0xC0U) != 0x80) {
            return {};
        }
        value = (value << 6U) | (next & 0x3FU);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {};
    }
    return {value, length};
}

// Control characters, and the marks, embeddings, overrides and isolates that change the order
// text is shown in; the line and paragraph separators break a row as a newline would.
bool Unwanted(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x061C || point == 0x200E ||
           point == 0x200F || (point >= 0x2028 && point <= 0x202E) ||
           (point >= 0x2066 && point <= 0x2069) || point == 0xFEFF;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const Decoded decoded = DecodeOne(text);
        if (!decoded.CodePoint.has_value()) {
            return false;
        }
        text.remove_prefix(decoded.Length);
    }
    return true;
}

std::string CleanName(std::string_view name) {
    std::string kept;
    std::size_t characters = 0;
    // Counted up to the last character that is not a space, so trailing spaces go.
    std::size_t lengthBeforeSpaces = 0;
    while (!name.empty() && characters < MaxNameCharacters) {
        const Decoded decoded = DecodeOne(name);
        const std::string_view bytes = name.substr(0, decoded.Length);
        name.remove_prefix(decoded.Length);
        if (!decoded.CodePoint.has_value() || Unwanted(*decoded.CodePoint)) {
            continue;
        }
        const bool space = *decoded.CodePoint == U' ';
        if (space && kept.empty()) {
            continue;
        }
        kept += bytes;
        ++characters;
        if (!space) {
            lengthBeforeSpaces = kept.size();
        }
    }
    kept.resize(lengthBeforeSpaces);
    return kept;
}

std::string NameFromAccount(std::string_view comment, std::string_view login) {
    std::string fullName = CleanName(comment.substr(0, comment.find(',')));
    return fullName.empty() ? CleanName(login) : fullName;
}

std::string AccountName() {
    const passwd* account = getpwuid(getuid());
    if (account == nullptr) {
        return {};
    }
    return NameFromAccount(account->pw_gecos != nullptr ? account->pw_gecos : "",
                           account->pw_name != nullptr ? account->pw_name : "");
}

} // namespace quibbit
