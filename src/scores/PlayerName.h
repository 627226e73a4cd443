#pragma once

#include <string>
#include <string_view>

namespace quibbit {

// The longest name the table keeps, in characters.
constexpr std::size_t MaxNameCharacters = 40;

// A name as the table keeps it: valid UTF-8, without control characters or the marks that turn
// text direction (a name must not reorder the row it sits in), spaces trimmed at both ends and
// cut to MaxNameCharacters. Bytes that are not UTF-8 are dropped.
std::string CleanName(std::string_view name);

// Whether the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// The player's name from their account: the full name, the first field of the comment before
// any comma, or else the login name.
std::string NameFromAccount(std::string_view comment, std::string_view login);

// The same for the account this process runs as; empty when the system does not say.
std::string AccountName();

} // namespace quibbit
