#pragma once

#include "platform/Colour.h"

#include <vector>

namespace quibbit {

// The least contrast at which a text of the windows' size reads comfortably (WCAG 2, level AA).
constexpr double ReadableContrast = 4.5;

// WCAG 2's relative luminance: 0 for black, 1 for white.
double RelativeLuminance(Colour colour);

// WCAG 2's contrast ratio: 1 for a colour against itself, 21 for black against white.
double ContrastRatio(Colour first, Colour second);

// The contrast of a text against the face it reads worst on.
double LeastContrast(Colour text, const std::vector<Colour>& faces);

// A scheme whose windows are lighter than the text on them, as the layout was drawn for.
bool IsLightScheme(Colour window, Colour windowText);

// The colour for a text on the given faces: preferred where it reads on all of them, else the
// first of candidates that does, else the candidate that reads best.
Colour ReadableText(Colour preferred, const std::vector<Colour>& faces,
                    const std::vector<Colour>& candidates);

// colour moved toward target just far enough to read on the faces (target itself if even that
// falls short): a dimmed text stays as dim as it can and still reads, and a face moved so stays
// as near its own shade as it can.
Colour ReadableMix(Colour colour, Colour target, const std::vector<Colour>& faces);

} // namespace quibbit
