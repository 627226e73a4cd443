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
        std::optional<News> Told;
    };
    const News apple{"Apples 1, score 1.", AnnouncementTopic::Counters};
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

TEST(EventFeedback, TheNewsOfATickIsTheStateAfterIt) {
    struct Case {
        const char* Name;
        CounterReading Before;
        CounterReading After;
        std::optional<std::string> Told;
    };
    const Case cases[] = {
        {"apple", Counters(3, 2, 30), Counters(4, 2, 31), "Apples 4, score 31."},
        {"level", Counters(24, 3, 40, NewGameGrowth, 1),
         Counters(0, 3, 41, NewGameGrowth + GrowthStep, 2), "Level 2: 2 points an apple."},
        {"life lost, which its box tells", Counters(3, 2, 30), Counters(3, 1, 30), std::nullopt},
        {"nothing changed", Counters(3, 2, 30), Counters(3, 2, 30), std::nullopt},
    };
    for (const Case& c : cases) {
        EventFeedback feedback;
        feedback.SetSoundOn(false);
        const TickMoment moment = feedback.BeforeTick(Before, true, [&] { return c.Before; });
        const Aftermath aftermath = feedback.AfterTick(
            moment, After, [&] { return c.After; }, 250, true);
        ASSERT_EQ(aftermath.Told.has_value(), c.Told.has_value()) << c.Name;
        if (c.Told.has_value()) {
            EXPECT_EQ(aftermath.Told->Text, *c.Told) << c.Name;
            EXPECT_EQ(aftermath.Told->Topic, AnnouncementTopic::Counters) << c.Name;
        }
    }
}

TEST(EventFeedback, ANewGameDropsOlderNewsAndSaysItself) {
    EventFeedback feedback;
    const Aftermath aftermath = feedback.AfterNewGame(Counters(0, 3, 0));
    EXPECT_TRUE(aftermath.DropsWaitingNews);
    EXPECT_EQ(aftermath.Told,
              (News{"New game: 3 lives, 1 point an apple.", AnnouncementTopic::NewGame}));
    EXPECT_TRUE(aftermath.Sounds.empty());
}

TEST(EventFeedback, PauseIsConfirmedEitherWay) {
    EventFeedback feedback;
    EXPECT_EQ(feedback.AfterPause(true).Told, (News{"Paused.", AnnouncementTopic::Pause}));
    EXPECT_EQ(feedback.AfterPause(false).Told, (News{"Going on.", AnnouncementTopic::Pause}));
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

TEST(EventFeedback, ATurnClicksOnlyWithCues) {
    EventFeedback feedback;
    EXPECT_TRUE(feedback.AfterSteer(HeadingDown, HeadingLeft).Sounds.empty());
    feedback.SetCuesOn(true);
    EXPECT_EQ(KindsOf(feedback.AfterSteer(HeadingDown, HeadingLeft).Sounds),
              std::vector{CueKind::Turn});
    EXPECT_TRUE(feedback.AfterSteer(HeadingDown, HeadingDown).Sounds.empty());
}

} // namespace
} // namespace quibbit
