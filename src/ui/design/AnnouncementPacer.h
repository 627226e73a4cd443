#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quibbit {

// What an announcement is about: a newer one replaces a waiting one on the same topic only.
enum class AnnouncementTopic { Counters, Pause };

// Keeps announcements from piling up faster than a screen reader can speak them: one is said
// only once the one before has had time to be heard; meanwhile the latest on each topic waits
// and replaces any older one on that topic, so the player hears the state as it is, never a
// stale one. Times are milliseconds on any steady clock.
class AnnouncementPacer {
public:
    // Returns the text if it may be said now; otherwise keeps it for Due().
    std::optional<std::string> Offer(std::string text, AnnouncementTopic topic, std::int64_t now);
    // When the next kept text may be said, if one is kept.
    std::optional<std::int64_t> Due() const;
    // The oldest kept text, if it is due by now; it is then counted as said.
    std::optional<std::string> TakeDue(std::int64_t now);

    // How long a text takes to speak with its role word, at a brisk screen-reader rate, so that
    // announcements never queue up even at the game's fastest speed.
    static std::int64_t SpeakingMillis(const std::string& text);

private:
    std::string Said(std::string text, std::int64_t now);

    std::optional<std::int64_t> QuietFrom;
    std::vector<std::pair<AnnouncementTopic, std::string>> Kept;
};

} // namespace quibbit
