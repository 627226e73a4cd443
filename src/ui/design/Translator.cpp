/*
 * Three helpers for translated texts: a lookup that returns the source unchanged, numbered
 * placeholder filling, and choosing a translation from the player's languages by trimming region
 * parts.
 */
#include "ui/design/Translator.h"

#include <algorithm>

namespace quibbit {

std::string KeepEnglish(const char* /*context*/, const char* source) {
    return source;
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t position = 0; position < pattern.size(); ++position) {
        const char next = position + 1 < pattern.size() ? pattern[position + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        // Only a '%' followed by a digit from 1 up to the argument count is replaced; "%0", or
        // "%5" with two arguments, is copied as written.
        if (pattern[position] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            filled += *(arguments.begin() + (number - 1));
            // Skips the digit just used.
            ++position;
            continue;
        }
        filled += pattern[position];
    }
    return filled;
}

std::string ChosenTranslation(const std::vector<std::string>& uiLanguages,
                              const std::vector<std::string>& available) {
    for (std::string language : uiLanguages) {
        // Hyphens become underscores, so "de-DE" matches a translation named "de_DE".
        std::replace(language.begin(), language.end(), '-', '_');
        while (!language.empty()) {
            // English ends the search with the texts as written, even if a later language has a
            // translation.
            if (language == "en") {
                return {};
            }
            if (std::find(available.begin(), available.end(), language) != available.end()) {
                return language;
            }
            const std::size_t lastPart = language.rfind('_');
            // Drops the last part: "pt_BR" becomes "pt", then empty, which moves on to the next
            // language.
            language.resize(lastPart == std::string::npos ? 0 : lastPart);
        }
    }
    return {};
}

} // namespace quibbit
