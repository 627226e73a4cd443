#include "ui/feedback/EventFeedback.h"

#include "game/GameConstants.h"
#include "sound/SnakeStates.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quibbit {
namespace {

using testing_support::SnakeAt;

CounterReading Counters(double apples, double lives, double score,
                        std::int16_t growth = NewGameGrowth, std::int16_t points = 1) {
    return {apples, lives, score, growth, points};
}

std::vector<CueKind> KindsOf(const std::vector<SoundCue>& cues) {
    std::vector<CueKind> kinds;
    for (const SoundCue& cue : cues) {
        kinds.push_back(cue.Kind);
    }
    return kinds;
}

// The head lands on the apple; a new one is placed far off.
const GameState Before = SnakeAt(20, 12, HeadingRight, 21, 12);
const GameState After = SnakeAt(21, 12, HeadingRight, 5, 5);

TEST(EventFeedback, ATickIsHeardWhileSoundIsOnAndToldWhileSomeoneListens) {
    struct Case {
        bool Sound;
        bool Listening;
        std::vector<CueKind> Heard;
        std::optional<AnnouncementTopic> Told;
    };
    const auto apple = AnnouncementTopic::Counters;
    const Case cases[] = {
        {true, true, {CueKind::AppleEaten}, apple},
        {true, false, {CueKind::AppleEaten}, std::nullopt},
        {false, true, {}, apple},
        {false, false, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EventFeedback feedback;
        feedback.SetSoundOn(c.Sound);
        int reads = 0;
        CounterReading now = Counters(0, 3, 0);
        const auto read = [&] {
            ++reads;
            return now;
        };
        const TickMoment moment = feedback.BeforeTick(Before, c.Listening, read);
        now = Counters(1, 3, 1);
        const Aftermath aftermath = feedback.AfterTick(moment, After, read, 250, true);
        EXPECT_EQ(KindsOf(aftermath.Sounds), c.Heard) << c.Sound << c.Listening;
        EXPECT_EQ(aftermath.Told, c.Told) << c.Sound << c.Listening;
        // Nobody listening: the counters are not even read.
        EXPECT_EQ(reads, c.Listening ? 2 : 0);
        EXPECT_FALSE(aftermath.DropsWaitingNews);
    }
}

TEST(EventFeedback, ATickTellsWhatChanged) {
    struct Case {
        const char* Name;
        CounterReading Before;
        CounterReading After;
        std::optional<AnnouncementTopic> Told;
    };
    const Case cases[] = {
        {"apple", Counters(3, 2, 30), Counters(4, 2, 31), AnnouncementTopic::Counters},
        {"level", Counters(24, 3, 40, NewGameGrowth, 1),
         Counters(0, 3, 41, NewGameGrowth + GrowthStep, 2), AnnouncementTopic::Level},
        {"life lost, which its box tells", Counters(3, 2, 30), Counters(3, 1, 30), std::nullopt},
        {"nothing changed", Counters(3, 2, 30), Counters(3, 2, 30), std::nullopt},
    };
    for (const Case& c : cases) {
        EventFeedback feedback;
        feedback.SetSoundOn(false);
        const TickMoment moment = feedback.BeforeTick(Before, true, [&] { return c.Before; });
        const Aftermath aftermath = feedback.AfterTick(
            moment, After, [&] { return c.After; }, 250, true);
        EXPECT_EQ(aftermath.Told, c.Told) << c.Name;
    }
}

TEST(EventFeedback, ANewGameDropsOlderNewsAndSaysItself) {
    EventFeedback feedback;
    const Aftermath aftermath = feedback.AfterNewGame();
    EXPECT_TRUE(aftermath.DropsWaitingNews);
    EXPECT_EQ(aftermath.Told, AnnouncementTopic::NewGame);
    EXPECT_TRUE(aftermath.Sounds.empty());
}

TEST(EventFeedback, PauseAndTheAskingKeysAreConfirmed) {
    EventFeedback feedback;
    EXPECT_EQ(feedback.AfterPause().Told, AnnouncementTopic::Pause);
    EXPECT_EQ(feedback.Asked(AnnouncementTopic::AskedApple).Told, AnnouncementTopic::AskedApple);
}

// A game played to its first level change by a player who steers by ear: a turn every 400 ms
// while the snake runs, an apple every 3 s, then a stretch without steering. Each notice is made
// from the game as it stands when it is said: the start of the game, cut by the first turn, is
// never said once it no longer holds; the level comes short while the player steers; the
// counters wait for the steering to stop, and are then the counters of that moment.
TEST(EventFeedback, AGameToItsFirstLevelIsToldAsItStandsEachTimeANoticeIsSaid) {
    EventFeedback feedback;
    feedback.SetSoundOn(false);
    NewsState now;
    now.Game = Before;
    now.SpeedName = "Slow";
    now.Counters = Counters(0, 3, 0);
    std::vector<std::string> said;
    AnnouncementPacer pacer([&](AnnouncementTopic topic, bool steering) {
        return feedback.Notice(topic, now, steering);
    });
    const auto record = [&](std::int64_t at, const std::optional<std::string>& text) {
        if (text) {
            said.push_back(std::to_string(at) + " " + *text + " [apples " +
                           std::to_string(static_cast<int>(now.Counters.Apples)) + ", score " +
                           std::to_string(static_cast<int>(now.Counters.Score)) + ", level " +
                           std::to_string(LevelOf(now.Counters)) + "]");
        }
    };
    const auto deliver = [&](std::int64_t at, const Aftermath& aftermath) {
        if (aftermath.DropsWaitingNews) {
            pacer.DropKept();
        }
        if (aftermath.Told) {
            record(at, pacer.Offer(*aftermath.Told, at));
        }
    };
    constexpr std::int64_t SteeringEnds = 76000;
    for (std::int64_t at = 0; at <= 82000; at += 10) {
        while (auto due = pacer.Due()) {
            if (*due > at) {
                break;
            }
            record(at, pacer.TakeDue(at));
        }
        if (at == 0) {
            deliver(at, feedback.AfterNewGame());
        }
        if (at % 400 == 300 && at < SteeringEnds) {
            pacer.KeyPressed(at);
            if (feedback.AfterSteer(HeadingDown, HeadingLeft).Turned) {
                pacer.Steered(at);
            }
        }
        if (at % 3000 == 2000 && now.Counters.GrowthPerApple == NewGameGrowth) {
            const CounterReading before = now.Counters;
            const TickMoment moment =
                feedback.BeforeTick(Before, true, [&] { return now.Counters; });
            now.Counters.Apples += 1;
            now.Counters.Score += now.Counters.PointsPerApple;
            if (now.Counters.Apples >= ApplesPerLevel) {
                now.Counters.Apples = 0;
                now.Counters.GrowthPerApple += GrowthStep;
                now.Counters.PointsPerApple += PointsStep;
            }
            deliver(at, feedback.AfterTick(
                            moment, After, [&] { return now.Counters; }, 170, true));
            ASSERT_NE(before.Score, now.Counters.Score);
        }
    }
    // The level right after the key that follows it, again after each turn that cuts it, three
    // times at most; the counters 1.5 s after the last turn.
    EXPECT_EQ(said, (std::vector<std::string>{
                        "0 New game: 3 lives, 1 point an apple. [apples 0, score 0, level 1]",
                        "74100 Level 2. [apples 0, score 25, level 2]",
                        "74500 Level 2. [apples 0, score 25, level 2]",
                        "74900 Level 2. [apples 0, score 25, level 2]",
                        "75300 Level 2. [apples 0, score 25, level 2]",
                        "77400 Apples 0, score 25. [apples 0, score 25, level 2]",
                    }));
    // The start of the game, cut by the first turn, was dropped once it no longer held.
    EXPECT_EQ(pacer.Counted().Dropped, 1);
}

TEST(EventFeedback, ALostLifeIsHeardByWhatEndedItAndToldByItsBox) {
    struct Case {
        LifeLoss Loss;
        std::vector<CueKind> Heard;
    };
    for (const Case& c : {Case{{Crash::Bite, false}, {CueKind::Bite}},
                          Case{{Crash::Wall, false}, {CueKind::WallCrash}},
                          Case{{Crash::Wall, true}, {CueKind::WallCrash, CueKind::GameOver}}}) {
        EventFeedback feedback;
        const Aftermath aftermath = feedback.ForLifeLoss(c.Loss);
        EXPECT_EQ(KindsOf(aftermath.Sounds), c.Heard);
        EXPECT_FALSE(aftermath.Told.has_value());
    }
}

TEST(EventFeedback, ATurnClicksOnlyWithCuesAndTellsOfSteering) {
    EventFeedback feedback;
    EXPECT_TRUE(feedback.AfterSteer(HeadingDown, HeadingLeft).Sounds.empty());
    EXPECT_TRUE(feedback.AfterSteer(HeadingDown, HeadingLeft).Turned);
    EXPECT_FALSE(feedback.AfterSteer(HeadingDown, HeadingDown).Turned);
    feedback.SetCuesOn(true);
    EXPECT_EQ(KindsOf(feedback.AfterSteer(HeadingDown, HeadingLeft).Sounds),
              std::vector{CueKind::Turn});
    EXPECT_TRUE(feedback.AfterSteer(HeadingDown, HeadingDown).Sounds.empty());
}

} // namespace
} // namespace quibbit
