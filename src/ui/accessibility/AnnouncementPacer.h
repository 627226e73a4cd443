#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quibbit {

// What an announcement is about. News (the counters, the level) tells the state of the game; a
// confirmation (a new game, the pause, what the player asked for by key) answers what the
// player just did. A newer one replaces a waiting one on the same topic only.
enum class AnnouncementTopic { Counters, Level, NewGame, Pause, AskedCounters, AskedApple };

// Keeps announcements from piling up faster than a screen reader can speak them, and offers
// them when they can be heard whole. Only topics are kept: each text is made when it is offered,
// from the game as it is then, and a topic that no longer holds (an empty text) is dropped.
// Screen readers stop speaking at every key press, so:
// - news waits for the player's next key, up to a second, and comes right after it; and only
//   once the one before has had time to be heard; while the player steers, the counters wait
//   until the steering stops, and the level comes short;
// - what a key press cut short is offered again, a few times at most, so that steering cannot
//   keep one topic coming back;
// - a confirmation is said at once: the key that asked for it has already silenced the reader,
//   and whatever waits comes after it;
// - a reader does not stop speaking when a box opens, and may start a notification seconds
//   late on a busy machine: the box waits until what was said last has been heard, so that its
//   alert is not queued behind it;
// - while held (a message box speaks for itself), nothing is said; what waits is offered once
//   after the box, when the reader has spoken the focus it returns to.
// Times are milliseconds on any steady clock.
class AnnouncementPacer {
public:
    // Makes the text of a topic from the game as it stands; empty when it no longer holds.
    using NoticeReader = std::function<std::string(AnnouncementTopic topic, bool steering)>;

    // What became of the topics offered, for the log.
    struct Tally {
        int Said = 0;
        int Dropped = 0;
        int Cut = 0;
        // Boxes that waited for a notice to be heard.
        int BoxWaits = 0;
    };

    explicit AnnouncementPacer(NoticeReader read);

    // Returns the text if it may be said now; otherwise keeps the topic for Due().
    std::optional<std::string> Offer(AnnouncementTopic topic, std::int64_t now);
    // When the next kept topic may be said, if one is kept and nothing holds it.
    std::optional<std::int64_t> Due() const;
    // The text of the next kept topic, confirmations first, if it is due by now and still holds;
    // it is then counted as said.
    std::optional<std::string> TakeDue(std::int64_t now);

    // A key was pressed: the screen reader has gone quiet, cutting whatever it was saying.
    void KeyPressed(std::int64_t now);
    // The key turned the snake, or tried to.
    void Steered(std::int64_t now);
    // Drops every kept topic, and what is being said: after a new game none of them holds.
    void DropKept();
    // Holds everything back, or lets it go.
    void Hold(bool held, std::int64_t now);
    // The screen reader read the text said last: it speaks it from about now, however late.
    void ReaderRead(std::int64_t now);
    // A box is coming: how much longer to wait for what was said last to be heard, 0 for
    // nothing. A busy reader may read a text seconds late, or again after a key cut it here; it
    // speaks it whole all the same, and queues the box's alert behind it.
    std::int64_t BoxWait(std::int64_t now) const;
    // The box opens, after waiting or not: what was said last is not said again after it.
    void BoxOpens(bool waited);

    const Tally& Counted() const { return Counts; }

    // How long a text takes to speak with its role word, at a brisk screen-reader rate, so that
    // announcements never queue up even at the game's fastest speed.
    static std::int64_t SpeakingMillis(const std::string& text);

private:
    struct Announcement {
        AnnouncementTopic Topic;
        // How many times it has been cut short.
        int Cuts = 0;
    };

    std::string Said(Announcement announcement, std::string text, std::int64_t now);
    void Keep(Announcement announcement);
    bool IsSteering(std::int64_t now) const;
    // The earliest a kept topic may be said, given the keys, the box and what is being said.
    std::int64_t DueOf(const Announcement& kept) const;

    NoticeReader Read;
    std::optional<std::int64_t> QuietFrom;
    // How long the text said last takes, and when the reader last read it.
    std::int64_t LastSpeakingMillis = 0;
    std::optional<std::int64_t> ReadAt;
    std::optional<std::int64_t> SaidAt;
    std::optional<std::int64_t> LastKey;
    std::optional<std::int64_t> LastSteer;
    // When kept news is to be said, the quiet allowing.
    std::optional<std::int64_t> NewsAt;
    // When the last box closed and its focus has been spoken.
    std::optional<std::int64_t> AfterBox;
    // What was said last, for as long as it may still be being spoken.
    std::optional<Announcement> Speaking;
    std::vector<Announcement> Kept;
    bool Held = false;
    Tally Counts;
};

} // namespace quibbit
