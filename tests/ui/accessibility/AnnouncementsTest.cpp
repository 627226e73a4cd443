/*
 * Checks what the game announces to a screen reader and when. TickNews, NewGameNews, PauseNews and
 * LevelOf turn two counter readings into news. NoticeText builds a topic's text from the game as
 * it stands now, and AppleReport says where the apple lies relative to the snake's heading. Most
 * of the file drives an AnnouncementPacer through Play, a small event simulator. Play keeps a
 * clock, takes each kept topic as soon as the pacer reports it due, and logs "time text" for
 * everything said. The pacer gets its texts from a callback that reads the simulated game at the
 * moment of speaking, not at the moment of the offer.
 */
#include "fakes/TableTranslator.h"
#include "game/GameConstants.h"
#include "ui/accessibility/AnnouncementPacer.h"
#include "ui/accessibility/CounterNews.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <vector>

namespace quibbit {
namespace {

// The argument order is apples, lives, score, growth, points, with growth 3 and 2 points an apple
// unless given.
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

// Each row gives the readings before and after one tick, plus the text expected from TickNews.
TEST_P(TickNewsTest, TellsWhatChangedAndNothingTheBoxSays) {
    EXPECT_EQ(TickNews(GetParam().Before, GetParam().After), GetParam().Expected);
}

// An apple gives apples and score; a growth change (3 to 5) gives the new level and its points. A
// lost life, even the last one, gives an empty string, so lives are never news here.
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
    // The count picks the plural: 3 gives "points", 1 gives "point".
    EXPECT_EQ(NewGameNews(Reading(0, 3, 0, 3, 3)), "New game: 3 lives, 3 points an apple.");
    EXPECT_EQ(NewGameNews(Reading(0, 3, 0, 3, 1)), "New game: 3 lives, 1 point an apple.");
}

TEST(LevelOf, CountsTheLevelsFromTheGrowthANewGameStartsWith) {
    // The table expects level 1 at NewGameGrowth, plus one level for each GrowthStep added. For
    // example, NewGameGrowth + 10 * GrowthStep gives level 11.
    EXPECT_EQ(LevelOf(Reading(0, 3, 0, NewGameGrowth)), 1);
    EXPECT_EQ(LevelOf(Reading(0, 3, 0, NewGameGrowth + GrowthStep)), 2);
    EXPECT_EQ(LevelOf(Reading(0, 3, 0, NewGameGrowth + 10 * GrowthStep)), 11);
}

// A translation chooses the form by what an apple is worth, the count it is asked with.
TEST(CounterNews, AsksForTheFormOfWhatAnAppleIsWorth) {
    // Records the count of every translation call made while passing the source through WithCount.
    // Because the final comparison is exact, each of the three news calls must ask the translator
    // exactly once.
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
    // The level and new-game texts are asked with the points an apple is worth (3, then 1). The
    // apple news is asked with NoCount, since it has no plural to choose.
    EXPECT_EQ(counts, (std::vector<int>{3, 1, Translator::NoCount}));
}

// A translation may put the numbers in its own order.
TEST(CounterNews, SpeaksThePlayersLanguage) {
    // There is no entry for "Going on.", and the test expects the English source back for it.
    const fakes::TableTranslator german({
        {"Apples %1, score %2.", "Punkte %2, Äpfel %1."},
        {"New game: %1 lives, %n points an apple.", "Neues Spiel: %1 Leben, %n Punkte je Apfel."},
        {"Paused.", "Pausiert."},
    });
    // The translation puts score before apples, and the numbers follow their placeholders rather
    // than their position in the source.
    EXPECT_EQ(TickNews(Reading(3, 3, 6), Reading(4, 3, 8), std::cref(german)),
              "Punkte 8, Äpfel 4.");
    EXPECT_EQ(NewGameNews(Reading(0, 3, 0, 3, 3), german),
              "Neues Spiel: 3 Leben, 3 Punkte je Apfel.");
    EXPECT_EQ(PauseNews(true, german), "Pausiert.");
    EXPECT_EQ(PauseNews(false, german), "Going on.");
    // The last translation call must have used the "CounterNews" context.
    EXPECT_EQ(german.ContextsAsked.back(), "CounterNews");
}

// A game on its board, with the counters beside it.
NewsState Standing(CounterReading counters, bool paused = false) {
    // The head sits at 10,10 and the apple at 20,12, a fixed board so the apple report in the
    // notice table has known numbers. Only Paused and the counters vary between states.
    NewsState now;
    now.Game.SnakeLength = 4;
    now.Game.HeadX = 10;
    now.Game.HeadY = 10;
    now.Game.AppleX = 20;
    now.Game.AppleY = 12;
    now.Game.Paused = paused ? FlagSet : FlagClear;
    now.Counters = counters;
    now.SpeedName = "Slow";
    return now;
}

// Steering selects the short form some topics use while the player is turning.
struct NoticeCase {
    const char* Name;
    AnnouncementTopic Topic;
    NewsState Now;
    bool Steering;
    const char* Expected;
};

class NoticeTextTest : public testing::TestWithParam<NoticeCase> {};

TEST_P(NoticeTextTest, IsMadeFromTheGameAsItStandsAndOnlyWhileItHolds) {
    EXPECT_EQ(NoticeText(GetParam().Topic, GetParam().Now, GetParam().Steering),
              GetParam().Expected);
}

// A default NewsState stands for no game at all; GameOver is a standing game with 0 lives.
const NewsState NoGame{};
const NewsState GameOver = Standing(Reading(3, 0, 6));

// These rows show that topic notices hold only while their moment lasts. Counters say nothing at 0
// lives, Level speaks only while no apple of the level is eaten, and NewGame speaks only at the
// start (0 apples, 0 score, starting growth). Pause says nothing with no game. AskedCounters
// always answers, even after the last life, and with no game it gives the how-to-start sentence.
INSTANTIATE_TEST_SUITE_P(
    Table, NoticeTextTest,
    testing::Values(
        NoticeCase{"Counters", AnnouncementTopic::Counters, Standing(Reading(4, 3, 8)), false,
                   "Apples 4, score 8."},
        NoticeCase{"CountersAfterTheLastLife", AnnouncementTopic::Counters, GameOver, false, ""},
        NoticeCase{"Level", AnnouncementTopic::Level, Standing(Reading(0, 2, 50, 5, 3)), false,
                   "Level 2: 3 points an apple."},
        NoticeCase{"LevelWhileSteering", AnnouncementTopic::Level,
                   Standing(Reading(0, 2, 50, 5, 3)), true, "Level 2."},
        NoticeCase{"LevelOnceItsFirstAppleIsEaten", AnnouncementTopic::Level,
                   Standing(Reading(1, 2, 53, 5, 3)), false, ""},
        NoticeCase{"NewGame", AnnouncementTopic::NewGame, Standing(Reading(0, 3, 0, 3, 1)), false,
                   "New game: 3 lives, 1 point an apple."},
        NoticeCase{"NewGameOnceAnAppleIsEaten", AnnouncementTopic::NewGame,
                   Standing(Reading(1, 3, 1, 3, 1)), false, ""},
        NoticeCase{"NewGameAtTheNextLevel", AnnouncementTopic::NewGame,
                   Standing(Reading(0, 3, 25, 5, 1)), false, ""},
        NoticeCase{"Paused", AnnouncementTopic::Pause, Standing(Reading(0, 3, 0), true), false,
                   "Paused."},
        NoticeCase{"GoingOn", AnnouncementTopic::Pause, Standing(Reading(0, 3, 0)), false,
                   "Going on."},
        NoticeCase{"PauseWithNoGame", AnnouncementTopic::Pause, NoGame, false, ""},
        NoticeCase{"AskedCounters", AnnouncementTopic::AskedCounters,
                   Standing(Reading(4, 2, 58, 5, 3), true), true,
                   "Apples 4, lives 2, score 58, level 2, speed: Slow."},
        NoticeCase{"AskedCountersAfterTheLastLife", AnnouncementTopic::AskedCounters, GameOver,
                   false, "Apples 3, lives 0, score 6, level 1, speed: Slow."},
        NoticeCase{"AskedCountersWithNoGame", AnnouncementTopic::AskedCounters, NoGame, false,
                   "No game yet. New Game in the File menu (Ctrl+N) starts one."},
        NoticeCase{"AskedApple", AnnouncementTopic::AskedApple, Standing(Reading(0, 3, 0)), true,
                   "Apple 2 ahead, 10 to your left."}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.Name); });

// One apple position against the fixed head at 10,10, with a heading.
struct AppleCase {
    const char* Name;
    std::int16_t Heading;
    std::int16_t AppleX;
    std::int16_t AppleY;
    const char* Expected;
};

class AppleReportTest : public testing::TestWithParam<AppleCase> {};

// The head is at column 10 row 10; rows count downwards.
TEST_P(AppleReportTest, SaysWhereTheAppleIsAsTheSnakeHeads) {
    NewsState now = Standing(Reading(0, 3, 0));
    now.Game.Direction = GetParam().Heading;
    now.Game.AppleX = GetParam().AppleX;
    now.Game.AppleY = GetParam().AppleY;
    EXPECT_EQ(AppleReport(now.Game), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AppleReportTest,
    testing::Values(
        AppleCase{"DownAheadLeft", HeadingDown, 15, 13, "Apple 3 ahead, 5 to your left."},
        AppleCase{"DownBehindRight", HeadingDown, 8, 4, "Apple 6 behind, 2 to your right."},
        AppleCase{"UpAheadLeft", HeadingUp, 7, 9, "Apple 1 ahead, 3 to your left."},
        AppleCase{"RightAheadRight", HeadingRight, 14, 12, "Apple 4 ahead, 2 to your right."},
        AppleCase{"LeftBehindLeft", HeadingLeft, 12, 15, "Apple 2 behind, 5 to your left."},
        AppleCase{"StraightAhead", HeadingRight, 30, 10, "Apple 20 ahead."},
        AppleCase{"BesideTheHead", HeadingUp, 11, 10, "Apple 1 to your right."},
        AppleCase{"NoApple", HeadingUp, NoAppleColumn, NoAppleRow, "No apple on the board."}),
    [](const testing::TestParamInfo<AppleCase>& info) { return std::string(info.param.Name); });

// Short names so the event helpers and cases below stay on one line.
constexpr auto Counters = AnnouncementTopic::Counters;
constexpr auto Pause = AnnouncementTopic::Pause;

// One thing that happens to a pacer, at a time. An offer sets what its topic would be said as
// from then on, as the game moving on does; Gone makes a topic no longer hold.
struct PacerEvent {
    // At is in milliseconds on the simulated clock that Play keeps.
    enum Kind { Offer, Key, Steer, Gone, NewGame, BoxOpens, BoxCloses } What;
    std::int64_t At;
    AnnouncementTopic Topic = Counters;
    const char* Text = "";
    // What the topic is said as while the player steers.
    const char* Short = nullptr;
};

// Counter news, offered under the Counters topic with the same text while steering.
PacerEvent News(std::int64_t at, const char* text) {
    return {PacerEvent::Offer, at, Counters, text};
}
// A level offer with a separate, shorter text for while the player steers.
PacerEvent NewLevel(std::int64_t at, const char* text, const char* whileSteering) {
    return {PacerEvent::Offer, at, AnnouncementTopic::Level, text, whileSteering};
}
// Pause-topic offers serve as confirmations: "Paused." or "Going on.".
PacerEvent Confirm(std::int64_t at, const char* text) {
    return {PacerEvent::Offer, at, Pause, text};
}
PacerEvent Started(std::int64_t at, const char* text) {
    return {PacerEvent::Offer, at, AnnouncementTopic::NewGame, text};
}
PacerEvent KeyAt(std::int64_t at) {
    return {PacerEvent::Key, at};
}
// A turn counts as a key press as well as steering (see Play).
PacerEvent TurnAt(std::int64_t at) {
    return {PacerEvent::Steer, at};
}
// The topic's text becomes empty from then on, so anything the pacer kept for it should not be
// said.
PacerEvent GoneAt(std::int64_t at, AnnouncementTopic topic) {
    return {PacerEvent::Gone, at, topic};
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

// Plays the events in order, taking each kept topic as soon as it is due, as the announcer's
// timer does; returns what was said, "time text" each.
std::vector<std::string> Play(const std::vector<PacerEvent>& events) {
    // For each topic, the text to say normally and the text to say while steering. The pacer's
    // callback reads this map each time it needs a text, so a later offer or a Gone changes what a
    // kept topic comes out as.
    std::map<AnnouncementTopic, std::pair<std::string, std::string>> game;
    AnnouncementPacer pacer([&game](AnnouncementTopic topic, bool steering) {
        return steering ? game[topic].second : game[topic].first;
    });
    std::vector<std::string> said;
    std::int64_t clock = 0;
    // Takes every topic due at or before until, in order. A due time already past is taken at the
    // current clock, never earlier. TakeDue may return nothing, in which case the loop simply asks
    // Due again.
    const auto sayUntil = [&](std::int64_t until) {
        while (auto due = pacer.Due()) {
            const std::int64_t at = std::max(*due, clock);
            if (at > until) {
                return;
            }
            clock = at;
            if (auto text = pacer.TakeDue(at)) {
                said.push_back(std::to_string(at) + " " + *text);
            }
        }
    };
    for (const PacerEvent& event : events) {
        // Anything due before this event is said first, so the event sees the pacer as it stands
        // at event.At.
        sayUntil(event.At);
        clock = event.At;
        switch (event.What) {
        case PacerEvent::Offer:
            // An event's key is pressed before what it leads to is offered.
            game[event.Topic] = {event.Text, event.Short != nullptr ? event.Short : event.Text};
            // Offer can answer at once, as confirmations do (for example "0 New game."); otherwise
            // the topic is kept until Due says so.
            if (auto now = pacer.Offer(event.Topic, event.At)) {
                said.push_back(std::to_string(event.At) + " " + *now);
            }
            break;
        case PacerEvent::Key:
            pacer.KeyPressed(event.At);
            break;
        case PacerEvent::Steer:
            // The key press comes before Steered, matching the order the game reports a turn in.
            pacer.KeyPressed(event.At);
            pacer.Steered(event.At);
            break;
        case PacerEvent::Gone:
            game[event.Topic] = {};
            break;
        case PacerEvent::NewGame:
            // A new game tells the pacer to forget everything it was keeping.
            pacer.DropKept();
            break;
        case PacerEvent::BoxOpens:
            // The hold starts first. BoxOpens is then told whether the box has to wait for speech
            // still being heard, as BoxWait reports at that moment.
            pacer.Hold(true, event.At);
            pacer.BoxOpens(pacer.BoxWait(event.At) > 0);
            break;
        case PacerEvent::BoxCloses:
            pacer.Hold(false, event.At);
            break;
        }
    }
    // Flushes whatever is still due after the last event.
    sayUntil(std::numeric_limits<std::int64_t>::max());
    return said;
}

// Each Said entry is "time text". For example, in NewsWaitsUntilTheNewsBeforeIsHeard the first
// news is said at 1000 and takes 2790 ms, so the second comes at 3790. A key at 1500 cuts it, so
// it repeats at 1500 + 200 = 1700.
struct PacingCase {
    const char* Name;
    std::vector<PacerEvent> Events;
    std::vector<std::string> Said;
};

class PacingTest : public testing::TestWithParam<PacingCase> {};

// More worked numbers from the table. "Paused." at 1200 speaks for 1800 ms, so the cut news
// returns at 3000. A confirmation cut at 300 returns at 800, and a second cut ends it. Steering at
// 1500 holds the counters until 3000.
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
        PacingCase{"ABoxHoldsEverythingUntilItsFocusIsSpoken",
                   {News(0, "Apples 1, score 2."), BoxOpensAt(500), Confirm(600, "Paused."),
                    Confirm(700, "Going on."), BoxClosesAt(5000)},
                   {"6000 Going on.", "7980 Apples 1, score 2."}},
        PacingCase{"ACutNoticeThatNoLongerHoldsIsDropped",
                   {Started(0, "New game."), KeyAt(300), GoneAt(500, AnnouncementTopic::NewGame)},
                   {"0 New game."}},
        PacingCase{"WhatABoxWaitedForIsNotSaidAgainAfterIt",
                   {Confirm(0, "Going on."), BoxOpensAt(200), KeyAt(300), BoxClosesAt(4000)},
                   {"0 Going on."}},
        PacingCase{"WhatABoxHeldBackIsSaidOnceAfterIt",
                   {News(0, "Apples 1, score 2."), News(1200, "Apples 2, score 4."),
                    BoxOpensAt(1500), BoxClosesAt(3000), KeyAt(4100)},
                   {"1000 Apples 1, score 2.", "4000 Apples 2, score 4."}},
        PacingCase{"WhatNoLongerHoldsAfterABoxIsDropped",
                   {News(0, "Apples 1, score 2."), News(1200, "Apples 2, score 4."),
                    BoxOpensAt(1500), GoneAt(2000, Counters), BoxClosesAt(3000)},
                   {"1000 Apples 1, score 2."}},
        PacingCase{
            "ALevelWhileSteeringComesShortRightAfterAKey",
            {TurnAt(0), NewLevel(100, "Level 2: 2 points an apple.", "Level 2."), TurnAt(400)},
            {"600 Level 2."}},
        PacingCase{"ALevelWithNoSteeringComesWhole",
                   {NewLevel(0, "Level 2: 2 points an apple.", "Level 2.")},
                   {"1000 Level 2: 2 points an apple."}},
        PacingCase{
            "TheCountersWaitUntilTheSteeringStops",
            {TurnAt(0), News(100, "Apples 1, score 2."), TurnAt(500), TurnAt(1000), TurnAt(1500)},
            {"3000 Apples 1, score 2."}}),
    [](const testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.Name); });

// A box waits until what was said last has been heard: its speaking time after a reader's
// lag on a busy machine, or after the reader read it, however late; and only for that.
TEST(AnnouncementPacer, ABoxWaitsUntilWhatWasSaidLastIsHeard) {
    // The box wait counts from the offer: 1000 + speaking + a 2500 ms reader lag, minus now. A
    // reader read at 1300, before that end, does not shorten it.
    const std::int64_t speaking = AnnouncementPacer::SpeakingMillis("Paused.");
    AnnouncementPacer pacer([](AnnouncementTopic, bool) { return std::string("Paused."); });
    EXPECT_EQ(pacer.BoxWait(0), 0);
    ASSERT_TRUE(pacer.Offer(Pause, 1000));
    EXPECT_EQ(pacer.BoxWait(1500), 1000 + speaking + 2500 - 1500);
    pacer.ReaderRead(1300);
    EXPECT_EQ(pacer.BoxWait(1500), 1000 + speaking + 2500 - 1500);
    EXPECT_EQ(pacer.BoxWait(1000 + speaking + 2500), 0);
    // A key cut it short here, yet the reader read it late, and speaks it from then on.
    ASSERT_TRUE(pacer.Offer(Pause, 10000));
    pacer.KeyPressed(10100);
    // A read after a key cut restarts the count from the read: at 13200 the wait is speaking + 500
    // − 200 left.
    pacer.ReaderRead(13000);
    EXPECT_EQ(pacer.BoxWait(13200), speaking + 500 - 200);
    // Opening the box spends the wait: it is counted once in Counted().BoxWaits, and BoxWait then
    // reports 0.
    pacer.BoxOpens(true);
    EXPECT_EQ(pacer.Counted().BoxWaits, 1);
    EXPECT_EQ(pacer.BoxWait(13200), 0);
}

TEST(AnnouncementPacer, SpeakingTimeGrowsWithTheText) {
    // Checks only the order and a floor, not exact times.
    EXPECT_GT(AnnouncementPacer::SpeakingMillis("Apples 10, score 20."), 1500);
    EXPECT_LT(AnnouncementPacer::SpeakingMillis("Paused."),
              AnnouncementPacer::SpeakingMillis("Apples 10, score 20."));
}

// The texts come as UTF-8: a letter of two or three bytes is still one letter to say.
TEST(AnnouncementPacer, SpeakingTimeCountsLettersNotBytes) {
    // Five Cyrillic letters and a full stop are six letters, the same as "Pausa.". The second pair
    // is seven letters each even though the left one takes more bytes.
    EXPECT_EQ(AnnouncementPacer::SpeakingMillis("\u041F\u0430\u0443\u0437\u0430."),
              AnnouncementPacer::SpeakingMillis("Pausa."));
    EXPECT_EQ(AnnouncementPacer::SpeakingMillis("Gr\u00FC\u00DFe \u2026"),
              AnnouncementPacer::SpeakingMillis("Gruse x"));
}

} // namespace
} // namespace quibbit
