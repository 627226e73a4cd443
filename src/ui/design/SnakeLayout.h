#pragma once

#include "ui/design/Twips.h"

// The main window as designed, in twips from the top-left corner of its client area.
namespace quibbit::snake_layout {

constexpr TwipRect ClientArea{2085, 1740, 7725, 5010};

constexpr TwipRect Label2{360, 120, 735, 255};
constexpr TwipRect lblApples{1080, 120, 735, 255};
constexpr TwipRect Label1{2760, 120, 615, 255};
constexpr TwipRect lblLives{3360, 120, 975, 255};
constexpr TwipRect lblScoreMark{5400, 120, 615, 255};
constexpr TwipRect lblScore{6000, 120, 975, 255};
constexpr TwipRect picGame{360, 480, 6975, 3735};
constexpr TwipRect cmdLeft{2640, 4560, 975, 375};
constexpr TwipRect cmdRight{3960, 4560, 975, 375};

} // namespace quibbit::snake_layout
