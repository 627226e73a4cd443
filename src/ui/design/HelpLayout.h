#pragma once

#include "ui/design/Twips.h"

// The instructions and about windows as designed, in twips from their client areas' corners.
namespace quibbit::instructions_layout {

constexpr TwipRect ClientArea{4575, 1635, 3555, 4410};
constexpr TwipRect Label1{120, 120, 3255, 3135};
constexpr TwipRect cmdOK{1080, 3720, 975, 375};

} // namespace quibbit::instructions_layout

namespace quibbit::about_layout {

constexpr TwipRect ClientArea{3210, 1455, 5730, 3735};
constexpr TwipRect lblTitle{1050, 240, 3885, 480};
constexpr TwipRect lblVersion{1050, 780, 3885, 225};
constexpr TwipRect lblDescription{1050, 1125, 3885, 450};
constexpr TwipRect lblDisclaimer{1080, 1920, 3870, 1065};
constexpr TwipRect cmdOK{2160, 3240, 975, 375};

// The etched separator: a grey line one pixel wide with a white line two pixels wide below it.
struct TwipLine {
    int X1, Y1, X2, Y2;
};
constexpr TwipLine Line1Grey{90, 1845, 5654, 1845};
constexpr TwipLine Line1White{105, 1860, 5654, 1860};

} // namespace quibbit::about_layout
