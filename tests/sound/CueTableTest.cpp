/*
 * Checks that docs/sound.md quotes the cue figures from cue_levels. Each figure is formatted the
 * way the table writes it, and the formatted phrase is searched for in the file's text. A separate
 * test checks that even the farthest apple stays within the beacon's pitch band.
 */
#include "game/GameConstants.h"
#include "sound/CueLevels.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

// The players' table of cues quotes these figures; a figure changed in the code and not in the
// table teaches a listener the wrong sound.
namespace quibbit {
namespace {

using namespace cue_levels;

std::string Figure(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Dbfs(double value) {
    return Figure(value) + " dBFS";
}

// A missing or unreadable file yields an empty string, which the second test stops on before
// searching.
std::string SoundTable() {
    std::ifstream file(QUIBBIT_SOURCE_DIR "/docs/sound.md");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Head and apple both lie inside the walls.
constexpr int FarthestApple = (BoardColumns - 3) + (BoardRows - 3);

// Pitch falls one octave every 1 / BeaconOctavesPerCell cells past NearestDistance, so at
// NearestDistance it is exactly BeaconNearHz.
double BeaconHz(int distance) {
    return BeaconNearHz * std::exp2(-BeaconOctavesPerCell * (distance - NearestDistance));
}

std::string Rounded(double value) {
    return Figure(std::round(value));
}

// Rounds to a whole cell, so the table can name a real distance even if the cells per octave are
// not a whole number.
const int OneOctaveAway = NearestDistance + static_cast<int>(std::lround(1 / BeaconOctavesPerCell));

TEST(CueTableTest, NoAppleIsFarEnoughToBeClampedOrLeaveTheBand) {
    EXPECT_LE(FarthestApple, FarthestDistance);
    EXPECT_GE(BeaconHz(FarthestApple), BeaconFarHz);
}

TEST(CueTableTest, EveryFigureOfTheCuesIsTheCodes) {
    const std::string table = SoundTable();
    ASSERT_FALSE(table.empty());
    // Each phrase must match byte for byte, including the Unicode minus, the en dash and the line
    // break inside the apple phrase.
    const std::vector<std::string> phrases = {
        "after each tick (every second tick below " + Figure(EveryTickFromIntervalMs) + " ms)",
        Figure(BeaconMs) + " ms tone",
        Figure(BeaconNearHz) + " × 2^(−(d − " + Figure(NearestDistance) + ")/" +
            Figure(1.0 / BeaconOctavesPerCell) + ") Hz",
        Figure(BeaconNearHz) + " Hz at distance " + Figure(NearestDistance) + ", " +
            Rounded(BeaconHz(OneOctaveAway)) + " Hz at " + Figure(OneOctaveAway) + ", " +
            Rounded(BeaconHz(FarthestApple)) + " Hz at " + Figure(FarthestApple) +
            ", the farthest an apple can lie inside the walls",
        Dbfs(BeaconDbfs),
        "1 to " + Figure(DangerReach) + " cells away",
        Figure(DangerMs) + " ms " + Figure(DangerHz) + " Hz buzz",
        "no harmonic above " + Figure(DangerTopHz) + " Hz",
        "beacon's " + Rounded(BeaconHz(FarthestApple)) + "–" + Figure(BeaconNearHz) + " Hz",
        Figure(DangerDbfs[0]) + ", " + Figure(DangerDbfs[1]) + ", " + Figure(DangerDbfs[2]) +
            " dBFS for 1, 2, 3 cells",
        Figure(SideTockMs) + " ms " + Figure(SideTockHz) + " Hz knock",
        Dbfs(SideTockDbfs[0]) + " at 1 cell, " + Dbfs(SideTockDbfs[1]) + " at 2",
        Figure(TurnClickMs) + " ms click of noise around " + Figure(TurnClickHz / 1000) + " kHz",
        Dbfs(TurnClickDbfs),
        "two rising notes of " + Figure(AppleNoteMs) + " ms,\n" + Figure(AppleNotesHz[0]) +
            " and " + Figure(AppleNotesHz[1]) + " Hz",
    };
    // EXPECT rather than ASSERT, so one run reports every missing phrase, not just the first.
    for (const std::string& phrase : phrases) {
        EXPECT_NE(table.find(phrase), std::string::npos) << "docs/sound.md lacks: " << phrase;
    }
}

} // namespace
} // namespace quibbit
