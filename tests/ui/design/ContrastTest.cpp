/*
 * Tests the contrast arithmetic behind readable colours, using black, white and a dark desktop
 * scheme's colours as inputs. ContrastRatio follows WCAG's figure and does not depend on order.
 * LeastContrast takes the worst ratio against several faces. ReadableText keeps a preferred colour
 * when it reads on every face, and otherwise picks from candidates. ReadableMix moves a colour
 * toward a target only as far as needed to reach ReadableContrast.
 */
#include "ui/design/Contrast.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace quibbit {
namespace {

// Black on white gives the largest possible ratio, 21, which the cases and the empty-face result
// rely on.
constexpr Colour Black = RgbColour(0, 0, 0);
constexpr Colour White = RgbColour(255, 255, 255);
// A dark scheme as qt6ct ships it ("darker"): its window, button, window text, disabled text and
// highlighted-text colours.
constexpr Colour DarkWindow = RgbColour(0x22, 0x20, 0x20);
// The button is lighter than the window, so a grey can read on one and not the other.
constexpr Colour DarkButton = RgbColour(0x42, 0x42, 0x45);
constexpr Colour DarkText = White;
constexpr Colour DarkDisabled = RgbColour(0x80, 0x80, 0x80);
constexpr Colour DarkHighlightedText = RgbColour(0xf9, 0xf9, 0xf9);

// The Name both labels the generated test and is what a failing case prints.
struct RatioCase {
    const char* Name;
    Colour First;
    Colour Second;
    double Expected; // WCAG's figure, to the hundredth
};

// Without this overload gtest would print the case as raw bytes.
std::ostream& operator<<(std::ostream& out, const RatioCase& ratioCase) {
    return out << ratioCase.Name;
}

class ContrastRatioTest : public testing::TestWithParam<RatioCase> {};

TEST_P(ContrastRatioTest, MatchesWcagEitherWayRound) {
    const RatioCase& c = GetParam();
    // WCAG figures are quoted to the hundredth, so 0.005 is half the last digit.
    EXPECT_NEAR(ContrastRatio(c.First, c.Second), c.Expected, 0.005);
    EXPECT_DOUBLE_EQ(ContrastRatio(c.First, c.Second), ContrastRatio(c.Second, c.First));
}

// The cases span both ends of the scale: 21 for black on white and 1 for a colour on itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContrastRatioTest,
    testing::Values(RatioCase{"black_on_white", Black, White, 21.0},
                    RatioCase{"a_colour_on_itself", DarkButton, DarkButton, 1.0},
                    RatioCase{"mid_grey_on_white", RgbColour(0x77, 0x77, 0x77), White, 4.48},
                    RatioCase{"white_counter_digits_on_the_dark_schemes_box", White,
                              DarkHighlightedText, 1.05},
                    RatioCase{"black_about_texts_on_the_dark_window", Black, DarkWindow, 1.30},
                    // Each channel weighs differently: pure red, green and blue on black.
                    RatioCase{"red_on_black", RgbColour(255, 0, 0), Black, 5.25},
                    RatioCase{"green_on_black", RgbColour(0, 255, 0), Black, 15.3},
                    RatioCase{"blue_on_black", RgbColour(0, 0, 255), Black, 2.44}),
    [](const testing::TestParamInfo<RatioCase>& info) { return std::string(info.param.Name); });

// With no faces there is nothing to fall short against, so the result is the maximum, 21.
TEST(Contrast, TheLeastContrastIsTheWorstFace) {
    EXPECT_DOUBLE_EQ(LeastContrast(White, {Black, DarkHighlightedText}),
                     ContrastRatio(White, DarkHighlightedText));
    EXPECT_DOUBLE_EQ(LeastContrast(White, {}), 21.0);
}

// The scheme counts as light when its window is lighter than its text, so the dark scheme and the
// near-black one both fail.
TEST(Contrast, ALightSchemeHasWindowsLighterThanItsText) {
    EXPECT_TRUE(IsLightScheme(RgbColour(0xef, 0xef, 0xef), Black));
    EXPECT_FALSE(IsLightScheme(DarkWindow, DarkText));
    EXPECT_FALSE(IsLightScheme(RgbColour(0x32, 0x32, 0x32), RgbColour(0xf0, 0xf0, 0xf0)));
}

struct TextCase {
    const char* Name;
    Colour Preferred;
    std::vector<Colour> Faces;
    std::vector<Colour> Candidates;
    Colour Expected;
};

std::ostream& operator<<(std::ostream& out, const TextCase& textCase) {
    return out << textCase.Name;
}

class ReadableTextTest : public testing::TestWithParam<TextCase> {};

// Order of choice: the preferred colour if it reads on every face, otherwise the first candidate
// that does, otherwise the candidate with the best contrast, and with no candidates the preferred
// colour.
TEST_P(ReadableTextTest, KeepsThePreferredColourWhereItReads) {
    const TextCase& c = GetParam();
    EXPECT_EQ(ReadableText(c.Preferred, c.Faces, c.Candidates), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadableTextTest,
    testing::Values(
        TextCase{"a_readable_preferred_colour_stays", Black, {White}, {DarkWindow}, Black},
        TextCase{"the_first_candidate_that_reads",
                 White,
                 {DarkHighlightedText},
                 {White, DarkDisabled, DarkWindow, Black},
                 DarkWindow},
        // A grey that reads on the dark window but not on the lighter button is passed over.
        TextCase{"every_face_must_read",
                 DarkDisabled,
                 {DarkWindow, DarkButton},
                 {RgbColour(0x90, 0x90, 0x90), White},
                 White},
        TextCase{"none_reads_so_the_one_that_reads_best",
                 White,
                 {DarkDisabled},
                 {DarkHighlightedText, DarkButton, DarkWindow},
                 DarkWindow},
        TextCase{"no_candidates_leaves_the_preferred_colour", White, {White}, {}, White}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.Name); });

// The result must reach ReadableContrast yet stay under it plus 0.1, so the mix stops just past
// the threshold rather than jumping to the target.
TEST(Contrast, AReadableMixStaysAsNearItsOwnShadeAsItCan) {
    // The dark scheme's disabled caption on its button: too faint, so lighter, but no lighter
    // than needed, and still unlike the enabled white.
    const Colour mixed = ReadableMix(DarkDisabled, DarkText, {DarkButton});
    // The lower bound is the readability rule, and the upper bound is the "no lighter than needed"
    // rule.
    EXPECT_GE(ContrastRatio(mixed, DarkButton), ReadableContrast);
    EXPECT_LT(ContrastRatio(mixed, DarkButton), ReadableContrast + 0.1);
    EXPECT_GT(RelativeLuminance(mixed), RelativeLuminance(DarkDisabled));
    EXPECT_LT(RelativeLuminance(mixed), RelativeLuminance(DarkText));
    // Grey, as the two it lies between.
    EXPECT_EQ(RedOf(mixed), GreenOf(mixed));
    EXPECT_EQ(GreenOf(mixed), BlueOf(mixed));
}

// A colour already readable on every face is returned unchanged, with no move toward the target.
TEST(Contrast, AMixThatReadsAlreadyIsLeftAlone) {
    EXPECT_EQ(ReadableMix(Black, DarkText, {White}), Black);
}

// Even the target fails on the window, so the mix runs its full length and returns the target
// itself.
TEST(Contrast, AMixThatCannotReadEndsAtItsTarget) {
    EXPECT_EQ(ReadableMix(DarkDisabled, DarkButton, {DarkWindow}), DarkButton);
}

} // namespace
} // namespace quibbit
