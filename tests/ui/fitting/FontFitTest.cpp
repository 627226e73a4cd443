/*
 * Tests FittingPointSize, which shrinks a preferred point size until a caller's fit check passes,
 * stopping at a readable floor. Here the check accepts every size up to LargestFitting and records
 * each size it is asked about. Sizes step down from the preferred one, so an odd size such as 11.3
 * is tried as 11.3, 10.8, 10.3 and then 9.8. Nothing is tried below the floor of 6.0 that the
 * cases expect, and a preferred size already under it is left alone.
 */
#include "ui/fitting/FontFit.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace quibbit {
namespace {

struct FitCase {
    const char* Name;
    double Preferred;
    double LargestFitting; // sizes above this do not fit
    double Expected;
};

std::ostream& operator<<(std::ostream& out, const FitCase& fitCase) {
    return out << fitCase.Name;
}

class FittingPointSizeTest : public testing::TestWithParam<FitCase> {};

// Beyond the final size, the recorded tries must fall strictly, so no size is probed twice or out
// of order.
TEST_P(FittingPointSizeTest, ShrinksJustEnoughAndNeverBelowTheFloor) {
    const FitCase& c = GetParam();
    std::vector<double> tried;
    const double size = FittingPointSize(c.Preferred, [&](double candidate) {
        tried.push_back(candidate);
        return candidate <= c.LargestFitting;
    });
    EXPECT_DOUBLE_EQ(size, c.Expected);
    // Sizes are tried from the largest down, each once.
    for (std::size_t index = 1; index < tried.size(); ++index) {
        EXPECT_LT(tried[index], tried[index - 1]);
    }
}

// Worked case: with 10 preferred and 9.6 the largest that fits, 10 fails and 9.5 passes, so the
// step is half a point.
INSTANTIATE_TEST_SUITE_P(
    Cases, FittingPointSizeTest,
    testing::Values(FitCase{"fits_at_the_desktop_size", 9.0, 20.0, 9.0},
                    FitCase{"one_step_smaller", 10.0, 9.6, 9.5},
                    FitCase{"several_steps_smaller", 12.0, 8.0, 8.0},
                    FitCase{"an_odd_size_steps_from_itself", 11.3, 10.0, 9.8},
                    FitCase{"nothing_fits_so_the_floor", 12.0, 2.0, 6.0},
                    FitCase{"a_size_near_the_floor_stops_at_it", 6.3, 2.0, 6.0},
                    FitCase{"below_the_floor_is_left_as_it_is", 5.0, 2.0, 5.0}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quibbit
