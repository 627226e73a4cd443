#include "ui/design/GameMessages.h"

#include "platform/Conversions.h"

#include <array>
#include <string_view>

namespace quibbit {

namespace {

constexpr const char* Context = "GameMessages";

// The texts the rules show whole. lupdate reads them from here; the rules keep their own copies,
// and a test holds the two together.
constexpr std::array<const char*, 5> WholeMessages = {
    QT_TRANSLATE_NOOP("GameMessages", "Chomp!"),
    QT_TRANSLATE_NOOP("GameMessages", "Oww. Biting yourself can really, really hurt."),
    QT_TRANSLATE_NOOP("GameMessages", "Splat!"),
    QT_TRANSLATE_NOOP("GameMessages",
                      "Oww. Those walls are hard. Maybe you shouldn't run into them anymore."),
    QT_TRANSLATE_NOOP("GameMessages", "Game Over"),
};

// The game-over prompts, %1 where the rules put the score. A translation's noun agrees with the
// score; the English keeps "points" for every score, as the rules write it.
constexpr std::array<const char*, 2> GameOverPatterns = {
    QT_TRANSLATE_N_NOOP("GameMessages", "Chomp! That stings. At least you got %1 points."),
    QT_TRANSLATE_N_NOOP("GameMessages", "Splat! That hurt. Oh well. At least you got %1 points."),
};

} // namespace

std::string TranslateGameMessage(const std::string& english, const Translator& lookUp) {
    const std::string_view text(english);
    for (const char* pattern : GameOverPatterns) {
        const std::string_view whole(pattern);
        const std::size_t gap = whole.find("%1");
        const std::string_view prefix = whole.substr(0, gap);
        const std::string_view suffix = whole.substr(gap + 2);
        if (text.size() >= prefix.size() + suffix.size() && text.starts_with(prefix) &&
            text.ends_with(suffix)) {
            const std::string_view score =
                text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
            return FillIn(lookUp(Context, pattern, PluralCount(TextToReal(score))), {score});
        }
    }
    for (const char* whole : WholeMessages) {
        if (text == whole) {
            return lookUp(Context, whole);
        }
    }
    return english;
}

} // namespace quibbit
