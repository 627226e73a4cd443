#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quibbit {

// What an announcement is about. News (the counters) tells the state of the game; a
// confirmation (a new game, the pause) answers what the player just did. A newer one replaces a
// waiting one on the same topic only.
enum class AnnouncementTopic { Counters, NewGame, Pause };

// Keeps announcements from piling up faster than a screen reader can speak them, and offers
// them when they can be heard whole. Screen readers stop speaking at every key press, so:
// - news waits for the player's next key, up to a second, and comes right after it; and only
//   once the one before has had time to be heard; meanwhile the latest on each topic waits and
//   replaces any older one on that topic, so the player hears the state as it is, never a stale
//   one;
// - what a key press cut short is kept to be said again, unless something newer on its topic
//   replaces it; a few times at most, so that steering cannot keep one text coming back;
// - a confirmation is said at once: the key that asked for it has already silenced the reader,
//   and whatever waits comes after it;
// - while held (a message box speaks for itself), nothing is said.
// Times are milliseconds on any steady clock.
class AnnouncementPacer {
public:
    // Returns the text if it may be said now; otherwise keeps it for Due().
    std::optional<std::string> Offer(std::string text, AnnouncementTopic topic, std::int64_t now);
    // When the next kept text may be said, if one is kept and nothing holds it.
    std::optional<std::int64_t> Due() const;
    // The next kept text, confirmations first, if it is due by now; it is then counted as said.
    std::optional<std::string> TakeDue(std::int64_t now);

    // A key was pressed: the screen reader has gone quiet, cutting whatever it was saying.
    void KeyPressed(std::int64_t now);
    // Drops every kept text, and what is being said: after a new game none of them holds.
    void DropKept();
    // Holds everything back, or lets it go.
    void Hold(bool held);

    // How long a text takes to speak with its role word, at a brisk screen-reader rate, so that
    // announcements never queue up even at the game's fastest speed.
    static std::int64_t SpeakingMillis(const std::string& text);

private:
    struct Announcement {
        AnnouncementTopic Topic;
        std::string Text;
        // How many times it has been cut short.
        int Cuts = 0;
    };

    std::string Said(Announcement announcement, std::int64_t now);
    void Keep(std::string text, AnnouncementTopic topic);
    // The earliest news may be said, given the keys and what is being said.
    std::int64_t NewsFrom() const;

    std::optional<std::int64_t> QuietFrom;
    std::optional<std::int64_t> LastKey;
    // When kept news is to be said, the quiet allowing.
    std::optional<std::int64_t> NewsAt;
    // What was said last, for as long as it may still be being spoken.
    std::optional<Announcement> Speaking;
    std::vector<Announcement> Kept;
    bool Held = false;
};

} // namespace quibbit
