#include "ui/scheme/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace quibbit {

namespace {

double Linearised(int channel) {
    const double encoded = channel / 255.0;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// Each level once: the searches below weigh many thousands of shades.
double LinearChannel(std::uint8_t channel) {
    static const std::array<double, 256> Levels = [] {
        std::array<double, 256> levels{};
        for (int level = 0; level < 256; ++level) {
            levels[static_cast<std::size_t>(level)] = Linearised(level);
        }
        return levels;
    }();
    return Levels[channel];
}

std::uint8_t MixChannel(std::uint8_t from, std::uint8_t to, int step, int steps) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * step / double(steps)));
}

// How many levels of a channel the rasteriser may move a text's strongest pixel: blending
// through the text gamma's tables and over an etched copy of the text drifts a few levels
// (#0058b3 was drawn as #005ab6).
constexpr int RasterDrift = 4;

std::uint8_t LevelsNearer(std::uint8_t channel, std::uint8_t other) {
    const int gap = other - channel;
    return static_cast<std::uint8_t>(channel + std::clamp(gap, -RasterDrift, RasterDrift));
}

// A colour as the rasteriser may draw it beside another: each channel up to a few levels nearer
// the other's.
Colour Nearer(Colour colour, Colour other) {
    return RgbColour(LevelsNearer(RedOf(colour), RedOf(other)),
                     LevelsNearer(GreenOf(colour), GreenOf(other)),
                     LevelsNearer(BlueOf(colour), BlueOf(other)));
}

// The contrast a text keeps as drawn on its faces, which are filled exactly.
double DrawnContrast(Colour text, const std::vector<Colour>& faces) {
    double least = LeastContrast(text, {});
    for (const Colour face : faces) {
        least = std::min(least, ContrastRatio(Nearer(text, face), face));
    }
    return least;
}

// How far apart two texts stay as drawn, each a few levels nearer the other.
double DrawnApart(Colour first, Colour second) {
    return ContrastRatio(Nearer(first, second), Nearer(second, first));
}

bool ReadsOn(Colour text, const std::vector<Colour>& faces) {
    return DrawnContrast(text, faces) >= ReadableContrast;
}

// How nearly a disabled text meets both of its rules: 1 or more where it meets them.
double DimmedScore(Colour text, Colour enabled, const std::vector<Colour>& faces) {
    return std::min(DrawnContrast(text, faces) / DimmedContrast,
                    DrawnApart(text, enabled) / DistinctContrast);
}

// Reads, stands apart from the enabled text, and is no brighter on these faces than the enabled
// text (which on a disabled control's own face may not read at all).
bool Dimmed(Colour text, Colour enabled, const std::vector<Colour>& faces) {
    const double enabledContrast = LeastContrast(enabled, faces);
    return DimmedScore(text, enabled, faces) >= 1.0 &&
           (LeastContrast(text, faces) < enabledContrast || !ReadsOn(enabled, faces));
}

} // namespace

Colour Mix(Colour from, Colour to, int step, int steps) {
    return RgbColour(MixChannel(RedOf(from), RedOf(to), step, steps),
                     MixChannel(GreenOf(from), GreenOf(to), step, steps),
                     MixChannel(BlueOf(from), BlueOf(to), step, steps));
}

double RelativeLuminance(Colour colour) {
    return 0.2126 * LinearChannel(RedOf(colour)) + 0.7152 * LinearChannel(GreenOf(colour)) +
           0.0722 * LinearChannel(BlueOf(colour));
}

double ContrastRatio(Colour first, Colour second) {
    const double lighter = std::max(RelativeLuminance(first), RelativeLuminance(second));
    const double darker = std::min(RelativeLuminance(first), RelativeLuminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

double LeastContrast(Colour text, const std::vector<Colour>& faces) {
    // With no face there is nothing to read against: as good as black on white.
    double least = ContrastRatio(RgbColour(0, 0, 0), RgbColour(255, 255, 255));
    for (const Colour face : faces) {
        least = std::min(least, ContrastRatio(text, face));
    }
    return least;
}

bool IsLightScheme(Colour window, Colour windowText) {
    return RelativeLuminance(window) > RelativeLuminance(windowText);
}

namespace {

// Whether a disabled form of the text can still meet its rules on these faces: an enabled text
// that barely reads may leave none.
bool LeavesRoomToDim(Colour enabled, const std::vector<Colour>& faces) {
    const Colour face = faces.empty() ? enabled : faces.front();
    return Dimmed(DimmedText(face, enabled, faces), enabled, faces);
}

} // namespace

bool ReadsAsText(Colour text, const std::vector<Colour>& faces, Twin twin) {
    return ReadsOn(text, faces) && (twin == Twin::None || LeavesRoomToDim(text, faces));
}

Colour ReadableText(Colour preferred, const std::vector<Colour>& faces,
                    const std::vector<Colour>& candidates, Twin twin) {
    if (ReadsAsText(preferred, faces, twin)) {
        return preferred;
    }
    // The best reading candidate first: the room to dim is the costly test, made once.
    std::vector<Colour> byContrast = candidates;
    std::stable_sort(byContrast.begin(), byContrast.end(), [&faces](Colour a, Colour b) {
        return LeastContrast(a, faces) > LeastContrast(b, faces);
    });
    for (const Colour candidate : byContrast) {
        if (ReadsAsText(candidate, faces, twin)) {
            return candidate;
        }
    }
    // Nothing in the scheme does: black or white, one that does where either does.
    std::optional<Colour> extreme;
    for (const Colour shade : {RgbColour(0, 0, 0), RgbColour(255, 255, 255)}) {
        if (ReadsAsText(shade, faces, twin) &&
            (!extreme || LeastContrast(shade, faces) > LeastContrast(*extreme, faces))) {
            extreme = shade;
        }
    }
    if (extreme) {
        return *extreme;
    }
    // Else whichever colour reads best, of the scheme's or black or white.
    Colour best = preferred;
    for (const Colour candidate : candidates) {
        if (LeastContrast(candidate, faces) > LeastContrast(best, faces)) {
            best = candidate;
        }
    }
    for (const Colour extreme : {RgbColour(0, 0, 0), RgbColour(255, 255, 255)}) {
        if (LeastContrast(extreme, faces) > LeastContrast(best, faces)) {
            best = extreme;
        }
    }
    return best;
}

namespace {

// The rules of a disabled text against every enabled text it may be seen beside.
double DimmedScore(Colour text, const std::vector<Colour>& enabled,
                   const std::vector<Colour>& faces) {
    double least = std::numeric_limits<double>::max();
    for (const Colour each : enabled) {
        least = std::min(least, DimmedScore(text, each, faces));
    }
    return least;
}

bool Dimmed(Colour text, const std::vector<Colour>& enabled, const std::vector<Colour>& faces) {
    return std::all_of(enabled.begin(), enabled.end(),
                       [&](Colour each) { return Dimmed(text, each, faces); });
}

} // namespace

bool DimsBeside(Colour disabled, const std::vector<Colour>& enabled,
                const std::vector<Colour>& faces) {
    return Dimmed(disabled, enabled, faces);
}

Colour DimmedText(Colour disabled, Colour enabled, const std::vector<Colour>& faces) {
    return DimmedText(disabled, std::vector<Colour>{enabled}, faces);
}

Colour DimmedText(Colour disabled, const std::vector<Colour>& enabled,
                  const std::vector<Colour>& faces) {
    if (enabled.empty() || Dimmed(disabled, enabled, faces)) {
        return disabled;
    }
    for (int step = 1; step <= MixSteps; ++step) {
        const Colour mixed = Mix(disabled, enabled.front(), step, MixSteps);
        if (Dimmed(mixed, enabled, faces)) {
            return mixed;
        }
    }
    // From the face outward, the dimmest shade that does: toward an enabled text, else toward
    // whichever extreme lies the other way.
    const Colour face = faces.empty() ? disabled : faces.front();
    std::vector<Colour> targets = enabled;
    targets.push_back(RgbColour(0, 0, 0));
    targets.push_back(RgbColour(255, 255, 255));
    Colour best = enabled.front();
    for (const Colour target : targets) {
        for (int step = 0; step <= MixSteps; ++step) {
            const Colour mixed = Mix(face, target, step, MixSteps);
            if (Dimmed(mixed, enabled, faces)) {
                return mixed;
            }
            if (DimmedScore(mixed, enabled, faces) > DimmedScore(best, enabled, faces)) {
                best = mixed;
            }
        }
    }
    return best;
}

Colour Composite(Colour colour, std::uint8_t alpha, Colour under) {
    return Mix(under, colour, alpha, 255);
}

Colour ReadableMix(Colour colour, Colour target, const std::vector<Colour>& faces) {
    for (int step = 0; step <= MixSteps; ++step) {
        const Colour mixed = Mix(colour, target, step, MixSteps);
        if (ReadsOn(mixed, faces)) {
            return mixed;
        }
    }
    return target;
}

} // namespace quibbit
