#include "fakes/TableTranslator.h"
#include "game/GameConstants.h"
#include "ui/accessibility/AnnouncementPacer.h"
#include "ui/accessibility/CounterNews.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace quibbit {
namespace {

CounterReading Reading(double apples, double lives, double score, std::int16_t growth = 3,
                       std::int16_t points = 2) {
    return {apples, lives, score, growth, points};
}

struct NewsCase {
    const char* Name;
    CounterReading Before;
    CounterReading After;
    const char* Expected;
};

class TickNewsTest : public testing::TestWithParam<NewsCase> {};

TEST_P(TickNewsTest, TellsWhatChangedAndNothingTheBoxSays) {
    EXPECT_EQ(TickNews(GetParam().Before, GetParam().After), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TickNewsTest,
    testing::Values(NewsCase{"NothingEaten", Reading(3, 3, 6), Reading(3, 3, 6), ""},
                    NewsCase{"AnApple", Reading(3, 3, 6), Reading(4, 3, 8), "Apples 4, score 8."},
                    NewsCase{"LevelChange", Reading(24, 2, 48), Reading(0, 2, 50, 5, 3),
                             "Level 2: 3 points an apple."},
                    NewsCase{"LaterLevel", Reading(24, 2, 48, 23, 12), Reading(0, 2, 60, 25, 13),
                             "Level 12: 13 points an apple."},
                    NewsCase{"LostLife", Reading(3, 3, 6), Reading(3, 2, 6), ""},
                    NewsCase{"GameOver", Reading(3, 1, 6), Reading(3, 0, 6), ""}),
    [](const testing::TestParamInfo<NewsCase>& info) { return std::string(info.param.Name); });

TEST(NewGameNews, SaysTheLivesAndWhatAnAppleIsWorth) {
    EXPECT_EQ(NewGameNews(Reading(0, 3, 0, 3, 3)), "New game: 3 lives, 3 points an apple.");
    EXPECT_EQ(NewGameNews(Reading(0, 3, 0, 3, 1)), "New game: 3 lives, 1 point an apple.");
}

TEST(LevelOf, CountsTheLevelsFromTheGrowthANewGameStartsWith) {
    EXPECT_EQ(LevelOf(Reading(0, 3, 0, NewGameGrowth)), 1);
    EXPECT_EQ(LevelOf(Reading(0, 3, 0, NewGameGrowth + GrowthStep)), 2);
    EXPECT_EQ(LevelOf(Reading(0, 3, 0, NewGameGrowth + 10 * GrowthStep)), 11);
}

// A translation chooses the form by what an apple is worth, the count it is asked with.
TEST(CounterNews, AsksForTheFormOfWhatAnAppleIsWorth) {
    std::vector<int> counts;
    const Translator counting = [&counts](const char*, const char* source, int count) {
        counts.push_back(count);
        return Translator::WithCount(source, count);
    };
    EXPECT_EQ(TickNews(Reading(24, 2, 48), Reading(0, 2, 50, 5, 3), counting),
              "Level 2: 3 points an apple.");
    EXPECT_EQ(NewGameNews(Reading(0, 3, 0, 3, 1), counting),
              "New game: 3 lives, 1 point an apple.");
    EXPECT_EQ(TickNews(Reading(3, 3, 6), Reading(4, 3, 8), counting), "Apples 4, score 8.");
    EXPECT_EQ(counts, (std::vector<int>{3, 1, Translator::NoCount}));
}

// A translation may put the numbers in its own order.
TEST(CounterNews, SpeaksThePlayersLanguage) {
    const fakes::TableTranslator german({
        {"Apples %1, score %2.", "Punkte %2, Äpfel %1."},
        {"New game: %1 lives, %n points an apple.", "Neues Spiel: %1 Leben, %n Punkte je Apfel."},
        {"Paused.", "Pausiert."},
    });
    EXPECT_EQ(TickNews(Reading(3, 3, 6), Reading(4, 3, 8), std::cref(german)),
              "Punkte 8, Äpfel 4.");
    EXPECT_EQ(NewGameNews(Reading(0, 3, 0, 3, 3), german),
              "Neues Spiel: 3 Leben, 3 Punkte je Apfel.");
    EXPECT_EQ(PauseNews(true, german), "Pausiert.");
    EXPECT_EQ(PauseNews(false, german), "Going on.");
    EXPECT_EQ(german.ContextsAsked.back(), "CounterNews");
}

constexpr auto Counters = AnnouncementTopic::Counters;
constexpr auto Pause = AnnouncementTopic::Pause;

// One thing that happens to a pacer, at a time.
struct PacerEvent {
    enum Kind { Offer, Key, NewGame, BoxOpens, BoxCloses } What;
    std::int64_t At;
    AnnouncementTopic Topic = Counters;
    const char* Text = "";
};

PacerEvent News(std::int64_t at, const char* text) {
    return {PacerEvent::Offer, at, Counters, text};
}
PacerEvent Confirm(std::int64_t at, const char* text) {
    return {PacerEvent::Offer, at, Pause, text};
}
PacerEvent Started(std::int64_t at, const char* text) {
    return {PacerEvent::Offer, at, AnnouncementTopic::NewGame, text};
}
PacerEvent KeyAt(std::int64_t at) {
    return {PacerEvent::Key, at};
}
PacerEvent NewGameAt(std::int64_t at) {
    return {PacerEvent::NewGame, at};
}
PacerEvent BoxOpensAt(std::int64_t at) {
    return {PacerEvent::BoxOpens, at};
}
PacerEvent BoxClosesAt(std::int64_t at) {
    return {PacerEvent::BoxCloses, at};
}

// Plays the events in order, taking each kept text as soon as it is due, as the announcer's timer
// does; returns what was said, "time text" each.
std::vector<std::string> Play(const std::vector<PacerEvent>& events) {
    AnnouncementPacer pacer;
    std::vector<std::string> said;
    std::int64_t clock = 0;
    const auto sayUntil = [&](std::int64_t until) {
        while (auto due = pacer.Due()) {
            const std::int64_t at = std::max(*due, clock);
            if (at > until) {
                return;
            }
            clock = at;
            said.push_back(std::to_string(at) + " " + pacer.TakeDue(at).value());
        }
    };
    for (const PacerEvent& event : events) {
        sayUntil(event.At);
        clock = event.At;
        switch (event.What) {
        case PacerEvent::Offer:
            if (auto now = pacer.Offer(event.Text, event.Topic, event.At)) {
                said.push_back(std::to_string(event.At) + " " + *now);
            }
            break;
        case PacerEvent::Key:
            pacer.KeyPressed(event.At);
            break;
        case PacerEvent::NewGame:
            pacer.DropKept();
            break;
        case PacerEvent::BoxOpens:
        case PacerEvent::BoxCloses:
            pacer.Hold(event.What == PacerEvent::BoxOpens);
            break;
        }
    }
    sayUntil(std::numeric_limits<std::int64_t>::max());
    return said;
}

struct PacingCase {
    const char* Name;
    std::vector<PacerEvent> Events;
    std::vector<std::string> Said;
};

class PacingTest : public testing::TestWithParam<PacingCase> {};

TEST_P(PacingTest, SaysWhatHoldsWhenItCanBeHeard) {
    EXPECT_EQ(Play(GetParam().Events), GetParam().Said);
}

// "Paused." takes 1800 ms to speak, "New game." 1980 ms, "Apples 1, score 2." 2790 ms; news
// waits a second for a key, and comes 200 ms after one; what a key cut short, 500 ms.
INSTANTIATE_TEST_SUITE_P(
    Table, PacingTest,
    testing::Values(
        PacingCase{"NewsWithNoKeyWaitsASecond",
                   {News(0, "Apples 1, score 2.")},
                   {"1000 Apples 1, score 2."}},
        PacingCase{"NewsComesRightAfterTheNextKey",
                   {KeyAt(0), News(100, "Apples 1, score 2."), KeyAt(500)},
                   {"700 Apples 1, score 2."}},
        PacingCase{"OnlyTheLatestNewsIsSaid",
                   {News(0, "Apples 1, score 2."), News(100, "Apples 2, score 4."),
                    News(200, "Apples 3, score 6.")},
                   {"1000 Apples 3, score 6."}},
        PacingCase{"NewsWaitsUntilTheNewsBeforeIsHeard",
                   {News(0, "Apples 1, score 2."), News(1500, "Apples 2, score 4.")},
                   {"1000 Apples 1, score 2.", "3790 Apples 2, score 4."}},
        PacingCase{"NewsHeardWholeIsNotRepeated",
                   {News(0, "Apples 1, score 2."), KeyAt(3790)},
                   {"1000 Apples 1, score 2."}},
        PacingCase{"NewsCutByAKeyIsSaidAgainRightAfterIt",
                   {News(0, "Apples 1, score 2."), KeyAt(1500)},
                   {"1000 Apples 1, score 2.", "1700 Apples 1, score 2."}},
        PacingCase{"NewsIsRepeatedAfterAFewCutsNoMore",
                   {News(0, "Apples 1, score 2."), KeyAt(1500), KeyAt(2000), KeyAt(2500),
                    KeyAt(3000), KeyAt(3500)},
                   {"1000 Apples 1, score 2.", "1700 Apples 1, score 2.", "2200 Apples 1, score 2.",
                    "2700 Apples 1, score 2."}},
        PacingCase{"AConfirmationCutTwiceIsNotRepeatedAgain",
                   {Started(0, "New game."), KeyAt(300), KeyAt(900), KeyAt(1000)},
                   {"0 New game.", "800 New game."}},
        PacingCase{"NewerNewsReplacesNewsThatWasCut",
                   {News(0, "Apples 1, score 2."), KeyAt(1500), News(1600, "Apples 2, score 4.")},
                   {"1000 Apples 1, score 2.", "1700 Apples 2, score 4."}},
        PacingCase{"ANewGameCutByThePauseIsSaidAfterIt",
                   {Started(0, "New game."), KeyAt(500), Confirm(500, "Paused.")},
                   {"0 New game.", "500 Paused.", "2300 New game."}},
        PacingCase{"ThePauseCutByTheNextPauseIsNotRepeated",
                   {Confirm(0, "Paused."), KeyAt(300), Confirm(300, "Going on.")},
                   {"0 Paused.", "300 Going on."}},
        PacingCase{"ConfirmationBeforeWaitingNews",
                   {News(0, "Apples 1, score 2."), Confirm(200, "Paused.")},
                   {"200 Paused.", "2000 Apples 1, score 2."}},
        PacingCase{"ConfirmationCutsNewsBeingSaidWhichComesAfterIt",
                   {News(0, "Apples 1, score 2."), Confirm(1200, "Paused.")},
                   {"1000 Apples 1, score 2.", "1200 Paused.", "3000 Apples 1, score 2."}},
        PacingCase{"NewGameDropsWhatNoLongerHolds",
                   {News(0, "Apples 1, score 2."), News(1500, "Apples 2, score 4."),
                    BoxOpensAt(1600), Confirm(1700, "Paused."), NewGameAt(1800), BoxClosesAt(1900),
                    Started(1900, "New game.")},
                   {"1000 Apples 1, score 2.", "1900 New game."}},
        PacingCase{"NewGameAndPauseEachAnsweredAtOnce",
                   {Started(0, "New game."), KeyAt(600), Confirm(600, "Paused."), KeyAt(1000),
                    NewGameAt(1000), Started(1000, "New game.")},
                   {"0 New game.", "600 Paused.", "1000 New game."}},
        PacingCase{"NewGameDropsAConfirmationHeldByABox",
                   {BoxOpensAt(0), Confirm(10, "Going on."), NewGameAt(100), BoxClosesAt(200),
                    Started(200, "New game.")},
                   {"200 New game."}},
        PacingCase{"ABoxHoldsEverythingUntilItCloses",
                   {News(0, "Apples 1, score 2."), BoxOpensAt(500), Confirm(600, "Paused."),
                    Confirm(700, "Going on."), BoxClosesAt(5000)},
                   {"5000 Going on.", "6980 Apples 1, score 2."}}),
    [](const testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.Name); });

TEST(AnnouncementPacer, SpeakingTimeGrowsWithTheText) {
    EXPECT_GT(AnnouncementPacer::SpeakingMillis("Apples 10, score 20."), 1500);
    EXPECT_LT(AnnouncementPacer::SpeakingMillis("Paused."),
              AnnouncementPacer::SpeakingMillis("Apples 10, score 20."));
}

// The texts come as UTF-8: a letter of two or three bytes is still one letter to say.
TEST(AnnouncementPacer, SpeakingTimeCountsLettersNotBytes) {
    EXPECT_EQ(AnnouncementPacer::SpeakingMillis("\u041F\u0430\u0443\u0437\u0430."),
              AnnouncementPacer::SpeakingMillis("Pausa."));
    EXPECT_EQ(AnnouncementPacer::SpeakingMillis("Gr\u00FC\u00DFe \u2026"),
              AnnouncementPacer::SpeakingMillis("Gruse x"));
}

} // namespace
} // namespace quibbit
