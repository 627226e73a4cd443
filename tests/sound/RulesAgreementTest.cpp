#include "fakes/FakeMainWindow.h"
#include "game/GameConstants.h"
#include "sound/BlockedCells.h"
#include "sound/SnakeFrame.h"

#include <gtest/gtest.h>
#include <random>

namespace quibbit {
namespace {

// The danger the cues foresee is the rules' own: over long random games, a tick costs a life
// exactly when the cell ahead was said to be blocked, and a turn into a side said to be blocked
// costs one too.
TEST(RulesAgreement, TheCellAheadIsBlockedExactlyWhenTheTickCostsALife) {
    std::mt19937 generator(20261213);
    std::uniform_real_distribution<float> unit(0.0F, 0.99999994F);
    std::uniform_int_distribution<int> choice(0, 9);
    fakes::FakeMainWindow window;
    window.Randoms.WhenEmpty = [&] { return unit(generator); };
    int crashes = 0;
    int sideCrashes = 0;
    for (int tick = 0; tick < 200000 && (crashes < 200 || sideCrashes < 50); ++tick) {
        if (!window.tmrMove.Running) {
            window.ClickNewGame();
        }
        // Mostly straight on, so that walls and the body come near; now and then a turn.
        const int roll = choice(generator);
        int side = 0;
        if (roll == 0) {
            side = -1;
        } else if (roll == 1) {
            side = 1;
        }
        const BoardCell next = CellAt(window.State, side == 0 ? 1 : 0, side);
        const bool foreseen = CellBlocked(window.State, next.Column, next.Row, 1);
        if (side < 0) {
            window.ClickLeft();
        } else if (side > 0) {
            window.ClickRight();
        }
        const std::string lives = window.lblLives.LabelText();
        window.TimerEvent();
        const bool lifeLost = window.lblLives.LabelText() != lives;
        ASSERT_EQ(foreseen, lifeLost) << "tick " << tick << " side " << side;
        crashes += lifeLost ? 1 : 0;
        sideCrashes += lifeLost && side != 0 ? 1 : 0;
        if (window.Log.size() > 100000) {
            window.Log.clear();
        }
    }
    EXPECT_GE(crashes, 200);
    EXPECT_GE(sideCrashes, 50);
}

} // namespace
} // namespace quibbit
