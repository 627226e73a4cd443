/*
 * Checks the number-to-text conversions and the text-to-number reading, including round trips
 * between them. Also checks RoundToInt16, which rounds halves to even, clamps to the int16 range
 * and takes NaN as 0.
 */
#include "platform/Conversions.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace quibbit {
namespace {

TEST(IntToText, WritesPlainDecimalDigits) {
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(3), "3");
    EXPECT_EQ(IntToText(-1), "-1");
    EXPECT_EQ(IntToText(32767), "32767");
    EXPECT_EQ(IntToText(-32768), "-32768");
}

TEST(RealToText, WritesWholeNumbersWithoutPointOrBlank) {
    EXPECT_EQ(RealToText(0.0), "0");
    // Negative zero is written without a minus sign.
    EXPECT_EQ(RealToText(-0.0), "0");
    EXPECT_EQ(RealToText(2.0), "2");
    EXPECT_EQ(RealToText(-1.0), "-1");
    EXPECT_EQ(RealToText(1234567.0), "1234567");
    // Large whole values are written out in full, with no exponent.
    EXPECT_EQ(RealToText(1e15), "1000000000000000");
}

TEST(TextToReal, ReadsBackWhatEitherConversionWrote) {
    for (double value : {0.0, 1.0, -1.0, 25.0, 32767.0, -32768.0, 9876543.0}) {
        EXPECT_EQ(TextToReal(RealToText(value)), value);
    }
    for (int value : {0, 3, -5, 32767, -32768}) {
        // The int16 text reads back as a double equal to the original int.
        EXPECT_EQ(TextToReal(IntToText(static_cast<std::int16_t>(value))), value);
    }
}

TEST(TextToReal, ReadsTextWithoutANumberAsZero) {
    EXPECT_EQ(TextToReal(""), 0.0);
    EXPECT_EQ(TextToReal("Apples"), 0.0);
}

struct RoundCase {
    double Value;
    std::int16_t Expected;
};

class RoundToInt16Test : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt16Test, RoundsToNearestWithHalvesToEven) {
    EXPECT_EQ(RoundToInt16(GetParam().Value), GetParam().Expected);
}

// Halves go to the even neighbour: 12.5 gives 12, 25.5 gives 26 and -2.5 gives -2. Values past the
// range clamp, so 1e9 gives 32767 and -1e9 gives -32768.
INSTANTIATE_TEST_SUITE_P(Table, RoundToInt16Test,
                         testing::Values(RoundCase{25.5, 26}, RoundCase{12.5, 12},
                                         RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{-0.5, 0},
                                         RoundCase{-1.5, -2}, RoundCase{-2.5, -2},
                                         RoundCase{49.99999706, 50}, RoundCase{1.0, 1},
                                         RoundCase{1.4999999, 1}, RoundCase{1.5000001, 2},
                                         RoundCase{-7.6, -8}, RoundCase{32767.4, 32767},
                                         RoundCase{1e9, 32767}, RoundCase{-1e9, -32768}));

TEST(RoundToInt16, TakesNotANumberAsZero) {
    EXPECT_EQ(RoundToInt16(std::numeric_limits<double>::quiet_NaN()), 0);
}

} // namespace
} // namespace quibbit
