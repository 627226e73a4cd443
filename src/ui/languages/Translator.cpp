/*
 * Holds the helpers that code without Qt uses for its texts. WithCount puts a count into a text,
 * and FillIn puts numbered arguments into a pattern. PluralCount turns any counter value into an
 * int count. ChosenTranslation matches the player's languages against the built-in catalogues.
 */
#include "ui/languages/Translator.h"

#include <algorithm>
#include <cmath>

namespace quibbit {

std::string KeepEnglish(const char* /*context*/, const char* source) {
    return source;
}

std::string Translator::WithCount(std::string text, int count) {
    if (count == NoCount) {
        return text;
    }
    const std::string number = std::to_string(count);
    // The search resumes after the inserted digits. For example, "%n Punkte" with 12 becomes "12
    // Punkte", and the next search starts at index 2.
    for (std::size_t found = text.find("%n"); found != std::string::npos;
         found = text.find("%n", found + number.size())) {
        text.replace(found, 2, number);
    }
    return text;
}

int PluralCount(double value) {
    // Plural rules read at most the last two digits, and whether the number is below two.
    constexpr double Largest = 1e9;
    constexpr double KeptDigits = 1e6;
    const double size = std::floor(std::fabs(value));
    // Written as a negation so that NaN lands here too; NaN and infinity give exactly 1e9. For
    // example, 12345678901 gives 1e9 + 678901 = 1000678901, which keeps the last digits, stays at
    // least two and fits in an int.
    if (!(size < Largest)) {
        return static_cast<int>(Largest + (std::isfinite(size) ? std::fmod(size, KeptDigits) : 0));
    }
    return static_cast<int>(size);
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t position = 0; position < pattern.size(); ++position) {
        // At the end of the pattern next is '\0', so a trailing '%' is copied as written.
        const char next = position + 1 < pattern.size() ? pattern[position + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        // "%0", a number beyond the arguments, or '%' before a non-digit is copied literally. For
        // example, "%2 von %1" with {"a", "b"} gives "b von a".
        if (pattern[position] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            filled += *(arguments.begin() + (number - 1));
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
        // "de-DE" becomes "de_DE" and, if that is absent, "de". "en_GB" is returned where
        // available; otherwise it shortens to "en" and gives English.
        std::replace(language.begin(), language.end(), '-', '_');
        while (!language.empty()) {
            if (language == "en") {
                return {};
            }
            if (std::find(available.begin(), available.end(), language) != available.end()) {
                return language;
            }
            const std::size_t lastPart = language.rfind('_');
            language.resize(lastPart == std::string::npos ? 0 : lastPart);
        }
    }
    return {};
}

} // namespace quibbit
