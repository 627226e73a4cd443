#include "ui/design/AnnouncementPacer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace quibbit {

namespace {

// A reader says the role ("notification") before the text.
constexpr std::int64_t RoleWordCharacters = 13;
// About 14 characters a second, a screen reader's usual rate.
constexpr std::int64_t MillisPerCharacter = 70;
// Keys come in bursts while steering (a turn, and another to line up); news waits for a burst
// to end so that the next key does not cut it.
constexpr std::int64_t SteeringPauseMillis = 800;

constexpr bool IsConfirmation(AnnouncementTopic topic) {
    return topic == AnnouncementTopic::Pause;
}

} // namespace

std::int64_t AnnouncementPacer::SpeakingMillis(const std::string& text) {
    return (static_cast<std::int64_t>(text.size()) + RoleWordCharacters) * MillisPerCharacter;
}

std::string AnnouncementPacer::Said(std::string text, AnnouncementTopic topic, std::int64_t now) {
    QuietFrom = now + SpeakingMillis(text);
    Speaking.emplace(topic, text);
    return text;
}

void AnnouncementPacer::Keep(std::string text, AnnouncementTopic topic) {
    auto same = std::find_if(Kept.begin(), Kept.end(),
                             [topic](const auto& kept) { return kept.first == topic; });
    if (same != Kept.end()) {
        same->second = std::move(text);
    } else {
        Kept.emplace_back(topic, std::move(text));
    }
}

std::int64_t AnnouncementPacer::NewsFrom() const {
    std::int64_t from = QuietFrom.value_or(std::numeric_limits<std::int64_t>::min());
    if (LastKey) {
        from = std::max(from, *LastKey + SteeringPauseMillis);
    }
    return from;
}

std::optional<std::string> AnnouncementPacer::Offer(std::string text, AnnouncementTopic topic,
                                                    std::int64_t now) {
    if (!Held && IsConfirmation(topic)) {
        // Anything kept on this topic is older than what the player has just done.
        Kept.erase(std::remove_if(Kept.begin(), Kept.end(),
                                  [topic](const auto& kept) { return kept.first == topic; }),
                   Kept.end());
        return Said(std::move(text), topic, now);
    }
    if (!Held && Kept.empty() && now >= NewsFrom()) {
        return Said(std::move(text), topic, now);
    }
    Keep(std::move(text), topic);
    return std::nullopt;
}

std::optional<std::int64_t> AnnouncementPacer::Due() const {
    if (Kept.empty() || Held) {
        return std::nullopt;
    }
    const bool confirmation = std::any_of(
        Kept.begin(), Kept.end(), [](const auto& kept) { return IsConfirmation(kept.first); });
    if (confirmation) {
        return QuietFrom.value_or(std::numeric_limits<std::int64_t>::min());
    }
    return NewsFrom();
}

std::optional<std::string> AnnouncementPacer::TakeDue(std::int64_t now) {
    const auto due = Due();
    if (!due || now < *due) {
        return std::nullopt;
    }
    auto next = std::find_if(Kept.begin(), Kept.end(),
                             [](const auto& kept) { return IsConfirmation(kept.first); });
    if (next == Kept.end()) {
        next = Kept.begin();
    }
    auto [topic, text] = std::move(*next);
    Kept.erase(next);
    return Said(std::move(text), topic, now);
}

void AnnouncementPacer::KeyPressed(std::int64_t now) {
    LastKey = now;
    if (Speaking && QuietFrom && now < *QuietFrom) {
        // Cut short: news is said again, unless newer news on its topic waits.
        if (!IsConfirmation(Speaking->first) &&
            std::none_of(Kept.begin(), Kept.end(),
                         [this](const auto& kept) { return kept.first == Speaking->first; })) {
            Kept.insert(Kept.begin(), *Speaking);
        }
        QuietFrom = now;
    }
    Speaking.reset();
}

void AnnouncementPacer::DropKept() {
    Kept.clear();
}

void AnnouncementPacer::Hold(bool held) {
    Held = held;
}

} // namespace quibbit
