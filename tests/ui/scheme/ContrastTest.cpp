#include "ui/scheme/Contrast.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace quibbit {
namespace {

constexpr Colour Black = RgbColour(0, 0, 0);
constexpr Colour White = RgbColour(255, 255, 255);
// A dark scheme as qt6ct ships it ("darker"): its window, button, window text, disabled text and
// highlighted-text colours.
constexpr Colour DarkWindow = RgbColour(0x22, 0x20, 0x20);
constexpr Colour DarkButton = RgbColour(0x42, 0x42, 0x45);
constexpr Colour DarkText = White;
constexpr Colour DarkDisabled = RgbColour(0x80, 0x80, 0x80);
constexpr Colour DarkHighlightedText = RgbColour(0xf9, 0xf9, 0xf9);

struct RatioCase {
    const char* Name;
    Colour First;
    Colour Second;
    double Expected; // WCAG's figure, to the hundredth
};

std::ostream& operator<<(std::ostream& out, const RatioCase& ratioCase) {
    return out << ratioCase.Name;
}

class ContrastRatioTest : public testing::TestWithParam<RatioCase> {};

TEST_P(ContrastRatioTest, MatchesWcagEitherWayRound) {
    const RatioCase& c = GetParam();
    EXPECT_NEAR(ContrastRatio(c.First, c.Second), c.Expected, 0.005);
    EXPECT_DOUBLE_EQ(ContrastRatio(c.First, c.Second), ContrastRatio(c.Second, c.First));
}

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

TEST(Contrast, TheLeastContrastIsTheWorstFace) {
    EXPECT_DOUBLE_EQ(LeastContrast(White, {Black, DarkHighlightedText}),
                     ContrastRatio(White, DarkHighlightedText));
    EXPECT_DOUBLE_EQ(LeastContrast(White, {}), 21.0);
}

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

TEST_P(ReadableTextTest, KeepsThePreferredColourWhereItReads) {
    const TextCase& c = GetParam();
    EXPECT_EQ(ReadableText(c.Preferred, c.Faces, c.Candidates), c.Expected);
}

// A mid-grey scheme: its window, its text, a touch short of reading, and its brightest colour.
constexpr Colour MidGrey = RgbColour(0x6e, 0x6e, 0x6e);
constexpr Colour MidGreyText = RgbColour(0xf0, 0xf0, 0xf0);

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadableTextTest,
    testing::Values(
        TextCase{"a_readable_preferred_colour_stays", Black, {White}, {DarkWindow}, Black},
        // Not the first candidate that reads (the dark window), the one that reads best.
        TextCase{"the_candidate_that_reads_best",
                 White,
                 {DarkHighlightedText},
                 {White, DarkDisabled, DarkWindow, Black},
                 Black},
        // A grey that reads on the dark window but not on the lighter button is passed over.
        TextCase{"every_face_must_read",
                 DarkDisabled,
                 {DarkWindow, DarkButton},
                 {RgbColour(0x90, 0x90, 0x90), White},
                 White},
        // The scheme's own white (5.12:1), not black (4.10:1), though neither is its text.
        TextCase{"mid_grey_takes_the_schemes_white",
                 MidGreyText,
                 {MidGrey},
                 {MidGreyText, MidGrey, Black, White},
                 White},
        // The best candidate falls short (4.09:1): black reads (5.32:1).
        TextCase{"none_reads_so_black_or_white",
                 White,
                 {DarkDisabled},
                 {DarkHighlightedText, DarkButton, DarkWindow},
                 Black},
        TextCase{
            "a_scheme_all_one_colour_gets_white", DarkButton, {DarkButton}, {DarkButton}, White},
        TextCase{"no_candidates_still_reads", White, {White}, {}, Black}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.Name); });

struct DimmedCase {
    const char* Name;
    Colour Disabled;
    Colour Enabled;
    std::vector<Colour> Faces;
    bool KeepsItsOwn; // the scheme's disabled colour already does
};

std::ostream& operator<<(std::ostream& out, const DimmedCase& dimmedCase) {
    return out << dimmedCase.Name;
}

class DimmedTextTest : public testing::TestWithParam<DimmedCase> {};

TEST_P(DimmedTextTest, ReadsAndStandsApartFromTheEnabledText) {
    const DimmedCase& c = GetParam();
    const Colour dimmed = DimmedText(c.Disabled, c.Enabled, c.Faces);
    EXPECT_GE(LeastContrast(dimmed, c.Faces), DimmedContrast);
    EXPECT_GE(ContrastRatio(dimmed, c.Enabled), DistinctContrast);
    EXPECT_LT(LeastContrast(dimmed, c.Faces), LeastContrast(c.Enabled, c.Faces));
    EXPECT_EQ(dimmed == c.Disabled, c.KeepsItsOwn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DimmedTextTest,
    testing::Values(
        DimmedCase{"the_dark_schemes_grey_stays", DarkDisabled, White, {DarkWindow}, true},
        // Disabled drawn exactly as enabled: dimmed toward the face.
        DimmedCase{
            "one_like_the_enabled_text", Black, Black, {White, RgbColour(0xc8, 0xc8, 0xc8)}, false},
        DimmedCase{"mid_grey", MidGreyText, White, {MidGrey}, false},
        // Too faint to read: brought up toward the enabled text, but not as far.
        DimmedCase{"too_faint", RgbColour(0x50, 0x50, 0x50), White, {DarkButton}, false},
        // Brighter than the enabled text is not dimmer.
        DimmedCase{
            "brighter_than_enabled", White, RgbColour(0xc0, 0xc0, 0xc0), {DarkWindow}, false},
        DimmedCase{"all_one_grey", DarkDisabled, Black, {DarkDisabled}, false}),
    [](const testing::TestParamInfo<DimmedCase>& info) { return std::string(info.param.Name); });

// A disabled button whose face is darker than the enabled text could read on: its dimmed text
// reads the other way, light on the dark face.
TEST(Contrast, ADimmedTextMayReadTheOtherWay) {
    const Colour face = RgbColour(0x53, 0x53, 0x55);
    const Colour dimmed =
        DimmedText(RgbColour(0x0a, 0x0a, 0x0a), RgbColour(0x0a, 0x0a, 0x0a), {face});
    EXPECT_GE(ContrastRatio(dimmed, face), DimmedContrast);
    EXPECT_GT(RelativeLuminance(dimmed), RelativeLuminance(face));
}

TEST(Contrast, ATranslucentColourIsSeenOverWhatLiesUnder) {
    EXPECT_EQ(Composite(White, 0, Black), Black);
    EXPECT_EQ(Composite(White, 255, Black), White);
    EXPECT_EQ(Composite(White, 128, Black), RgbColour(128, 128, 128));
    EXPECT_EQ(Composite(RgbColour(200, 100, 0), 64, RgbColour(0, 100, 200)),
              RgbColour(50, 100, 150));
}

TEST(Contrast, AReadableMixStaysAsNearItsOwnShadeAsItCan) {
    // The dark scheme's disabled caption on its button: too faint, so lighter, but no lighter
    // than needed, and still unlike the enabled white.
    const Colour mixed = ReadableMix(DarkDisabled, DarkText, {DarkButton});
    EXPECT_TRUE(ReadsAsText(mixed, {DarkButton}));
    // A level less and it would not read as the rasteriser draws it.
    const Colour fainter = RgbColour(RedOf(mixed) - 1, GreenOf(mixed) - 1, BlueOf(mixed) - 1);
    EXPECT_FALSE(ReadsAsText(fainter, {DarkButton}));
    EXPECT_GE(ContrastRatio(mixed, DarkButton), ReadableContrast);
    EXPECT_GT(RelativeLuminance(mixed), RelativeLuminance(DarkDisabled));
    EXPECT_LT(RelativeLuminance(mixed), RelativeLuminance(DarkText));
    // Grey, as the two it lies between.
    EXPECT_EQ(RedOf(mixed), GreenOf(mixed));
    EXPECT_EQ(GreenOf(mixed), BlueOf(mixed));
}

TEST(Contrast, AMixThatReadsAlreadyIsLeftAlone) {
    EXPECT_EQ(ReadableMix(Black, DarkText, {White}), Black);
}

TEST(Contrast, AMixThatCannotReadEndsAtItsTarget) {
    EXPECT_EQ(ReadableMix(DarkDisabled, DarkButton, {DarkWindow}), DarkButton);
}

} // namespace
} // namespace quibbit
