#include "ui/accessibility/AnnouncementPacer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace quibbit {

namespace {

// A reader says the role ("notification") before the text.
constexpr std::int64_t RoleWordCharacters = 13;
// About 11 characters a second: a common synthesizer at a screen reader's default rate, with the
// pauses between the role word and the text.
constexpr std::int64_t MillisPerCharacter = 90;
// A player answers a new apple with a turn within about a second: news waits that long for the
// key, and comes right after it, when the longest stretch without a key is to be expected.
constexpr std::int64_t KeyWaitMillis = 1000;
// Time for the reader to take the key in before the news comes.
constexpr std::int64_t NewsAfterKeyMillis = 200;
// What a key cut short waits at least this long, so that the key's own answer comes first.
constexpr std::int64_t KeyAnswerMillis = 500;

constexpr bool IsConfirmation(AnnouncementTopic topic) {
    return topic != AnnouncementTopic::Counters;
}

// How many times a text cut short is said again: a confirmation once, so that keys pressed on
// cannot keep it coming back; news a few times, each right after a key, as the player steers.
constexpr int MostTimesCut(AnnouncementTopic topic) {
    return IsConfirmation(topic) ? 1 : 3;
}

} // namespace

std::int64_t AnnouncementPacer::SpeakingMillis(const std::string& text) {
    // UTF-8: every byte but a continuation byte (10xxxxxx) starts a character.
    const auto characters = std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    });
    return (static_cast<std::int64_t>(characters) + RoleWordCharacters) * MillisPerCharacter;
}

std::string AnnouncementPacer::Said(Announcement announcement, std::int64_t now) {
    QuietFrom = now + SpeakingMillis(announcement.Text);
    Speaking = announcement;
    return std::move(announcement.Text);
}

void AnnouncementPacer::Keep(std::string text, AnnouncementTopic topic) {
    auto same = std::find_if(Kept.begin(), Kept.end(),
                             [topic](const auto& kept) { return kept.Topic == topic; });
    if (same != Kept.end()) {
        *same = {topic, std::move(text)};
    } else {
        Kept.push_back({topic, std::move(text)});
    }
}

std::int64_t AnnouncementPacer::NewsFrom() const {
    return std::max(QuietFrom.value_or(std::numeric_limits<std::int64_t>::min()),
                    NewsAt.value_or(std::numeric_limits<std::int64_t>::min()));
}

std::optional<std::string> AnnouncementPacer::Offer(std::string text, AnnouncementTopic topic,
                                                    std::int64_t now) {
    if (!Held && IsConfirmation(topic)) {
        // The key or click that asked for it has silenced the reader; a key that Qt took as a
        // shortcut may not have been seen here.
        KeyPressed(now);
        // Anything kept on this topic is older than what the player has just done.
        Kept.erase(std::remove_if(Kept.begin(), Kept.end(),
                                  [topic](const auto& kept) { return kept.Topic == topic; }),
                   Kept.end());
        return Said({topic, std::move(text)}, now);
    }
    if (!IsConfirmation(topic) && !NewsAt) {
        NewsAt = now + KeyWaitMillis;
    }
    Keep(std::move(text), topic);
    return std::nullopt;
}

std::optional<std::int64_t> AnnouncementPacer::Due() const {
    if (Kept.empty() || Held) {
        return std::nullopt;
    }
    const bool confirmation = std::any_of(
        Kept.begin(), Kept.end(), [](const auto& kept) { return IsConfirmation(kept.Topic); });
    if (!confirmation) {
        return NewsFrom();
    }
    std::int64_t from = QuietFrom.value_or(std::numeric_limits<std::int64_t>::min());
    if (LastKey) {
        from = std::max(from, *LastKey + KeyAnswerMillis);
    }
    return from;
}

std::optional<std::string> AnnouncementPacer::TakeDue(std::int64_t now) {
    const auto due = Due();
    if (!due || now < *due) {
        return std::nullopt;
    }
    auto next = std::find_if(Kept.begin(), Kept.end(),
                             [](const auto& kept) { return IsConfirmation(kept.Topic); });
    if (next == Kept.end()) {
        next = Kept.begin();
    }
    Announcement announcement = std::move(*next);
    Kept.erase(next);
    if (!IsConfirmation(announcement.Topic)) {
        NewsAt.reset();
    }
    return Said(std::move(announcement), now);
}

void AnnouncementPacer::KeyPressed(std::int64_t now) {
    LastKey = now;
    if (Speaking && QuietFrom && now < *QuietFrom) {
        // Cut short: said again, unless something newer on its topic waits, or comes of the key.
        if (Speaking->Cuts < MostTimesCut(Speaking->Topic) &&
            std::none_of(Kept.begin(), Kept.end(),
                         [this](const auto& kept) { return kept.Topic == Speaking->Topic; })) {
            ++Speaking->Cuts;
            Kept.insert(Kept.begin(), std::move(*Speaking));
        }
        QuietFrom = now;
    }
    Speaking.reset();
    if (std::any_of(Kept.begin(), Kept.end(),
                    [](const auto& kept) { return !IsConfirmation(kept.Topic); })) {
        NewsAt = now + NewsAfterKeyMillis;
    }
}

void AnnouncementPacer::DropKept() {
    Kept.clear();
    NewsAt.reset();
    // Nor is what is being said now to be said again, should it be cut short.
    Speaking.reset();
}

void AnnouncementPacer::Hold(bool held) {
    Held = held;
}

} // namespace quibbit
