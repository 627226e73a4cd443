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
// A player who steers turns every half second or so: the counters wait for this long a gap,
// and the player asks for them by key meanwhile.
constexpr std::int64_t SteeringGapMillis = 1500;
// How late a reader on a busy machine starts a notification: seen up to 2.3 s at a load of 6
// on two cores.
constexpr std::int64_t ReaderLagMillis = 2500;
// Between a reader reading a text and its speech starting.
constexpr std::int64_t ReadToSpeechMillis = 500;
// After a box closes, the reader speaks the control the focus returns to first.
constexpr std::int64_t AfterBoxMillis = 1000;

constexpr bool IsConfirmation(AnnouncementTopic topic) {
    return topic != AnnouncementTopic::Counters && topic != AnnouncementTopic::Level;
}

// How many times a topic cut short is said again: a confirmation once, so that keys pressed on
// cannot keep it coming back; news a few times, each right after a key, as the player steers.
constexpr int MostTimesCut(AnnouncementTopic topic) {
    return IsConfirmation(topic) ? 1 : 3;
}

constexpr std::int64_t Earliest = std::numeric_limits<std::int64_t>::min();

} // namespace

AnnouncementPacer::AnnouncementPacer(NoticeReader read) : Read(std::move(read)) {}

std::int64_t AnnouncementPacer::SpeakingMillis(const std::string& text) {
    // UTF-8: every byte but a continuation byte (10xxxxxx) starts a character.
    const auto characters = std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    });
    return (static_cast<std::int64_t>(characters) + RoleWordCharacters) * MillisPerCharacter;
}

std::string AnnouncementPacer::Said(Announcement announcement, std::string text, std::int64_t now) {
    LastSpeakingMillis = SpeakingMillis(text);
    QuietFrom = now + LastSpeakingMillis;
    ReadAt.reset();
    SaidAt = now;
    Speaking = announcement;
    ++Counts.Said;
    return text;
}

void AnnouncementPacer::Keep(Announcement announcement) {
    auto same = std::find_if(Kept.begin(), Kept.end(), [&announcement](const auto& kept) {
        return kept.Topic == announcement.Topic;
    });
    if (same != Kept.end()) {
        *same = announcement;
    } else {
        Kept.push_back(announcement);
    }
}

bool AnnouncementPacer::IsSteering(std::int64_t now) const {
    return LastSteer && now < *LastSteer + SteeringGapMillis;
}

std::int64_t AnnouncementPacer::DueOf(const Announcement& kept) const {
    std::int64_t from = std::max(QuietFrom.value_or(Earliest), AfterBox.value_or(Earliest));
    if (IsConfirmation(kept.Topic)) {
        return LastKey ? std::max(from, *LastKey + KeyAnswerMillis) : from;
    }
    from = std::max(from, NewsAt.value_or(Earliest));
    if (kept.Topic == AnnouncementTopic::Counters && LastSteer) {
        from = std::max(from, *LastSteer + SteeringGapMillis);
    }
    return from;
}

std::optional<std::string> AnnouncementPacer::Offer(AnnouncementTopic topic, std::int64_t now) {
    if (!Held && IsConfirmation(topic)) {
        // The key or click that asked for it has silenced the reader; a key that Qt took as a
        // shortcut may not have been seen here.
        KeyPressed(now);
        // Anything kept on this topic is older than what the player has just done.
        Kept.erase(std::remove_if(Kept.begin(), Kept.end(),
                                  [topic](const auto& kept) { return kept.Topic == topic; }),
                   Kept.end());
        std::string text = Read(topic, IsSteering(now));
        if (text.empty()) {
            ++Counts.Dropped;
            return std::nullopt;
        }
        return Said({topic}, std::move(text), now);
    }
    if (!IsConfirmation(topic) && !NewsAt) {
        NewsAt = now + KeyWaitMillis;
    }
    // Whatever a box holds back is said once after it.
    Keep({topic, Held ? MostTimesCut(topic) : 0});
    return std::nullopt;
}

std::optional<std::int64_t> AnnouncementPacer::Due() const {
    if (Kept.empty() || Held) {
        return std::nullopt;
    }
    std::int64_t due = std::numeric_limits<std::int64_t>::max();
    for (const Announcement& kept : Kept) {
        due = std::min(due, DueOf(kept));
    }
    return due;
}

std::optional<std::string> AnnouncementPacer::TakeDue(std::int64_t now) {
    if (Held) {
        return std::nullopt;
    }
    while (true) {
        auto next = Kept.end();
        for (auto kept = Kept.begin(); kept != Kept.end(); ++kept) {
            if (DueOf(*kept) <= now && (next == Kept.end() || (IsConfirmation(kept->Topic) &&
                                                               !IsConfirmation(next->Topic)))) {
                next = kept;
            }
        }
        if (next == Kept.end()) {
            return std::nullopt;
        }
        const Announcement announcement = *next;
        Kept.erase(next);
        std::string text = Read(announcement.Topic, IsSteering(now));
        if (text.empty()) {
            ++Counts.Dropped;
            continue;
        }
        if (!IsConfirmation(announcement.Topic)) {
            NewsAt.reset();
        }
        return Said(announcement, std::move(text), now);
    }
}

void AnnouncementPacer::KeyPressed(std::int64_t now) {
    LastKey = now;
    if (Speaking && QuietFrom && now < *QuietFrom) {
        ++Counts.Cut;
        // Cut short: offered again, unless something newer on its topic waits, or comes of the
        // key.
        if (Speaking->Cuts < MostTimesCut(Speaking->Topic) &&
            std::none_of(Kept.begin(), Kept.end(),
                         [this](const auto& kept) { return kept.Topic == Speaking->Topic; })) {
            ++Speaking->Cuts;
            Kept.insert(Kept.begin(), *Speaking);
        }
        QuietFrom = now;
    }
    Speaking.reset();
    if (std::any_of(Kept.begin(), Kept.end(),
                    [](const auto& kept) { return !IsConfirmation(kept.Topic); })) {
        NewsAt = now + NewsAfterKeyMillis;
    }
}

void AnnouncementPacer::Steered(std::int64_t now) {
    LastSteer = now;
}

void AnnouncementPacer::DropKept() {
    Kept.clear();
    NewsAt.reset();
    // Nor is what is being said now to be said again, should it be cut short.
    Speaking.reset();
}

void AnnouncementPacer::Hold(bool held, std::int64_t now) {
    if (Held && !held) {
        AfterBox = now + AfterBoxMillis;
    }
    if (held) {
        // Said once after the box, however the keys fall.
        for (Announcement& kept : Kept) {
            kept.Cuts = MostTimesCut(kept.Topic);
        }
    }
    Held = held;
}

void AnnouncementPacer::ReaderRead(std::int64_t now) {
    if (SaidAt) {
        ReadAt = now;
    }
}

std::int64_t AnnouncementPacer::BoxWait(std::int64_t now) const {
    if (!SaidAt) {
        return 0;
    }
    std::int64_t heardBy = *SaidAt + LastSpeakingMillis + ReaderLagMillis;
    if (ReadAt) {
        heardBy = std::max(heardBy, *ReadAt + LastSpeakingMillis + ReadToSpeechMillis);
    }
    return std::max<std::int64_t>(heardBy - now, 0);
}

void AnnouncementPacer::BoxOpens(bool waited) {
    if (waited) {
        ++Counts.BoxWaits;
    }
    // Heard out before the box: the key that closes the box does not cut it.
    Speaking.reset();
    SaidAt.reset();
    ReadAt.reset();
}

} // namespace quibbit
