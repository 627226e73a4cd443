#pragma once

#include "platform/Colour.h"

#include <vector>

namespace quibbit {

// The least contrast at which a text of the windows' size reads comfortably (WCAG 2, level AA).
constexpr double ReadableContrast = 4.5;

// The least contrast of a disabled text: still read, though not at a glance (WCAG 2's level for
// large text).
constexpr double DimmedContrast = 3.0;

// How far apart a disabled text and the enabled one must be for the two to be told apart.
constexpr double DistinctContrast = 1.5;

// One step per level of the channel that moves most: no shade between two steps is skipped.
constexpr int MixSteps = 255;

// The colour step/steps of the way from one colour to another, channel by channel.
Colour Mix(Colour from, Colour to, int step, int steps);

// WCAG 2's relative luminance: 0 for black, 1 for white.
double RelativeLuminance(Colour colour);

// WCAG 2's contrast ratio: 1 for a colour against itself, 21 for black against white.
double ContrastRatio(Colour first, Colour second);

// The contrast of a text against the face it reads worst on.
double LeastContrast(Colour text, const std::vector<Colour>& faces);

// A scheme whose windows are lighter than the text on them, as the layout was drawn for.
bool IsLightScheme(Colour window, Colour windowText);

// Whether a text is also shown disabled, dimmed from it.
enum class Twin { None, Dimmed };

// The colour for a text on the given faces: preferred where it reads on all of them, else the
// candidate that reads best, else, where none reads, black or white, whichever reads better.
// Reading counts the rasteriser's rounding; a text with a dimmed twin must also leave room for
// a disabled shade that meets its own rules.
Colour ReadableText(Colour preferred, const std::vector<Colour>& faces,
                    const std::vector<Colour>& candidates, Twin twin = Twin::None);

// A disabled text on its faces beside the enabled text: the scheme's own disabled colour where it
// reads at the dimmed contrast, stands apart from the enabled text and is no brighter; else the
// nearest shade to it toward the enabled text that does; else the dimmest shade from the first
// face toward the enabled text, or toward black or white, that does; else the shade of those
// that comes nearest.
Colour DimmedText(Colour disabled, Colour enabled, const std::vector<Colour>& faces);
// The same beside each of several enabled texts: a disabled control may sit in a window shown
// active or not, beside enabled texts of either.
Colour DimmedText(Colour disabled, const std::vector<Colour>& enabled,
                  const std::vector<Colour>& faces);

// Whether a text reads on the faces as drawn, and with a dimmed twin leaves room for it.
bool ReadsAsText(Colour text, const std::vector<Colour>& faces, Twin twin = Twin::None);

// Whether a disabled text meets its rules on its faces beside each enabled text.
bool DimsBeside(Colour disabled, const std::vector<Colour>& enabled,
                const std::vector<Colour>& faces);

// colour drawn with the given opacity (0 to 255) over what lies under it.
Colour Composite(Colour colour, std::uint8_t alpha, Colour under);

// colour moved toward target just far enough to read on the faces (target itself if even that
// falls short): a dimmed text stays as dim as it can and still reads, and a face moved so stays
// as near its own shade as it can.
Colour ReadableMix(Colour colour, Colour target, const std::vector<Colour>& faces);

} // namespace quibbit
