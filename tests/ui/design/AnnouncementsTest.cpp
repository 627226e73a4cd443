/*
 * Tests how counter readings become spoken news and how the pacer spaces that news out. TickNews
 * compares a reading before a tick with one after it. It yields text only when the apples and
 * score or the level changed. NewGameNews and PauseNews do the same for their own events, and each
 * can take a Translator, which is handed the plural count and may reorder the numbers.
 * AnnouncementPacer says the first offer at once and holds later ones until SpeakingMillis of the
 * last has passed. It keeps only the latest text per topic, and topics take turns.
 */
#include "fakes/TableTranslator.h"
#include "game/GameConstants.h"
#include "ui/design/AnnouncementPacer.h"
#include "ui/design/CounterNews.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace quibbit {
namespace {

// Fields go in CounterReading order: apples, lives, score, growth per apple, points per apple; the
// defaults of 3 growth and 2 points give a level-1 reading for most cases.
CounterReading Reading(double apples, double lives, double score, std::int16_t growth = 3,
                       std::int16_t points = 2) {
    return {apples, lives, score, growth, points};
}

// The Name becomes the generated test name, and an empty Expected means the tick has nothing to
// say.
struct NewsCase {
    const char* Name;
    CounterReading Before;
    CounterReading After;
    const char* Expected;
};

class TickNewsTest : public testing::TestWithParam<NewsCase> {};

// Lives going down, even to zero, expect no text: the tick news leaves lives out entirely.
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

// One point an apple takes the singular form, three the plural.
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
    // Records every count the news functions ask with, while translating nothing beyond filling in
    // the count.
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
    // The level news asks with its 3 points and the new-game news with its 1 point, while the
    // apple news has no plural, so it asks with NoCount.
    EXPECT_EQ(counts, (std::vector<int>{3, 1, Translator::NoCount}));
}

// A translation may put the numbers in its own order.
TEST(CounterNews, SpeaksThePlayersLanguage) {
    // The table has no entry for "Going on.", so that pause text comes back untranslated below.
    const fakes::TableTranslator german({
        {"Apples %1, score %2.", "Punkte %2, Äpfel %1."},
        {"New game: %1 lives, %n points an apple.", "Neues Spiel: %1 Leben, %n Punkte je Apfel."},
        {"Paused.", "Pausiert."},
    });
    // The translator is passed through std::cref here and directly below; both forms are accepted
    // as a Translator.
    EXPECT_EQ(TickNews(Reading(3, 3, 6), Reading(4, 3, 8), std::cref(german)),
              "Punkte 8, Äpfel 4.");
    EXPECT_EQ(NewGameNews(Reading(0, 3, 0, 3, 3), german),
              "Neues Spiel: 3 Leben, 3 Punkte je Apfel.");
    EXPECT_EQ(PauseNews(true, german), "Pausiert.");
    EXPECT_EQ(PauseNews(false, german), "Going on.");
    // Each lookup names its context, and the last one asked is the news's own context.
    EXPECT_EQ(german.ContextsAsked.back(), "CounterNews");
}

// Short names for the two topics the pacer tests offer under.
constexpr auto Counters = AnnouncementTopic::Counters;
constexpr auto Pause = AnnouncementTopic::Pause;

// Trace: the offer at 1000 is spoken at once. The offers at 1100 and 1200 arrive while it is still
// being heard, so only the later one is kept and comes due when the first ends. Once taken,
// nothing is left, even far later.
TEST(AnnouncementPacer, SaysTheFirstAtOnceThenOnlyTheLatestOnceTheLastIsHeard) {
    AnnouncementPacer pacer;
    EXPECT_EQ(pacer.Offer("Apples 1, score 2.", Counters, 1000), "Apples 1, score 2.");
    const std::int64_t heard = 1000 + AnnouncementPacer::SpeakingMillis("Apples 1, score 2.");
    EXPECT_EQ(pacer.Due(), std::nullopt);

    EXPECT_EQ(pacer.Offer("Apples 2, score 4.", Counters, 1100), std::nullopt);
    EXPECT_EQ(pacer.Offer("Apples 3, score 6.", Counters, 1200), std::nullopt);
    EXPECT_EQ(pacer.Due(), heard);
    EXPECT_EQ(pacer.TakeDue(heard - 1), std::nullopt);
    EXPECT_EQ(pacer.TakeDue(heard), "Apples 3, score 6.");
    EXPECT_EQ(pacer.Due(), std::nullopt);
    EXPECT_EQ(pacer.TakeDue(heard + 100000), std::nullopt);

    // One that comes after a quiet spell is said at once.
    EXPECT_EQ(pacer.Offer("Paused.", Pause, heard + 100000), "Paused.");
}

// The counters news was kept first, so it comes out first with its latest text, and the pause
// topic's latest text waits for it to be heard rather than being dropped.
TEST(AnnouncementPacer, ANewerTopicWaitsItsTurnWithoutDroppingTheOther) {
    AnnouncementPacer pacer;
    pacer.Offer("New game: 3 lives, 2 points an apple.", Counters, 0);
    EXPECT_EQ(pacer.Offer("Apples 1, score 2.", Counters, 10), std::nullopt);
    EXPECT_EQ(pacer.Offer("Paused.", Pause, 20), std::nullopt);
    EXPECT_EQ(pacer.Offer("Going on.", Pause, 30), std::nullopt);
    EXPECT_EQ(pacer.Offer("Apples 2, score 4.", Counters, 40), std::nullopt);

    EXPECT_EQ(pacer.TakeDue(100000), "Apples 2, score 4.");
    EXPECT_EQ(pacer.TakeDue(100000), std::nullopt) << "the next waits until this one is heard";
    EXPECT_EQ(pacer.TakeDue(200000), "Going on.");
    EXPECT_EQ(pacer.Due(), std::nullopt);
}

// Speaking time is estimated from the text alone, so a static function is enough, and a
// twenty-character sentence takes over a second and a half.
TEST(AnnouncementPacer, SpeakingTimeGrowsWithTheText) {
    EXPECT_GT(AnnouncementPacer::SpeakingMillis("Apples 10, score 20."), 1500);
    EXPECT_LT(AnnouncementPacer::SpeakingMillis("Paused."),
              AnnouncementPacer::SpeakingMillis("Apples 10, score 20."));
}

} // namespace
} // namespace quibbit
