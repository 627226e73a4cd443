#include "ui/design/AnnouncementPacer.h"

#include <algorithm>
#include <utility>

namespace quibbit {

namespace {

// A reader says the role ("notification") before the text.
constexpr std::int64_t RoleWordCharacters = 13;
// About 14 characters a second, a screen reader's usual rate.
constexpr std::int64_t MillisPerCharacter = 70;

} // namespace

std::int64_t AnnouncementPacer::SpeakingMillis(const std::string& text) {
    return (static_cast<std::int64_t>(text.size()) + RoleWordCharacters) * MillisPerCharacter;
}

std::string AnnouncementPacer::Said(std::string text, std::int64_t now) {
    QuietFrom = now + SpeakingMillis(text);
    return text;
}

std::optional<std::string> AnnouncementPacer::Offer(std::string text, AnnouncementTopic topic,
                                                    std::int64_t now) {
    if (Kept.empty() && (!QuietFrom || now >= *QuietFrom)) {
        return Said(std::move(text), now);
    }
    auto same = std::find_if(Kept.begin(), Kept.end(),
                             [topic](const auto& kept) { return kept.first == topic; });
    if (same != Kept.end()) {
        same->second = std::move(text);
    } else {
        Kept.emplace_back(topic, std::move(text));
    }
    return std::nullopt;
}

std::optional<std::int64_t> AnnouncementPacer::Due() const {
    if (Kept.empty()) {
        return std::nullopt;
    }
    return QuietFrom;
}

std::optional<std::string> AnnouncementPacer::TakeDue(std::int64_t now) {
    if (Kept.empty() || (QuietFrom && now < *QuietFrom)) {
        return std::nullopt;
    }
    std::string text = std::move(Kept.front().second);
    Kept.erase(Kept.begin());
    return Said(std::move(text), now);
}

} // namespace quibbit
