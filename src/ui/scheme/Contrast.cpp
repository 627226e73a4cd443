#include "ui/scheme/Contrast.h"

#include <algorithm>
#include <cmath>

namespace quibbit {

namespace {

double LinearChannel(std::uint8_t channel) {
    const double encoded = channel / 255.0;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

std::uint8_t MixChannel(std::uint8_t from, std::uint8_t to, int step, int steps) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * step / double(steps)));
}

bool ReadsOn(Colour text, const std::vector<Colour>& faces) {
    return LeastContrast(text, faces) >= ReadableContrast;
}

Colour Mix(Colour from, Colour to, int step, int steps) {
    return RgbColour(MixChannel(RedOf(from), RedOf(to), step, steps),
                     MixChannel(GreenOf(from), GreenOf(to), step, steps),
                     MixChannel(BlueOf(from), BlueOf(to), step, steps));
}

// One step per level of the channel that moves most: no shade between two steps is skipped.
constexpr int MixSteps = 255;

// How nearly a disabled text meets both of its rules: 1 or more where it meets them.
double DimmedScore(Colour text, Colour enabled, const std::vector<Colour>& faces) {
    return std::min(LeastContrast(text, faces) / DimmedContrast,
                    ContrastRatio(text, enabled) / DistinctContrast);
}

// Reads, stands apart from the enabled text, and is no brighter on these faces than the enabled
// text (which on a disabled control's own face may not read at all).
bool Dimmed(Colour text, Colour enabled, const std::vector<Colour>& faces) {
    const double enabledContrast = LeastContrast(enabled, faces);
    return DimmedScore(text, enabled, faces) >= 1.0 &&
           (LeastContrast(text, faces) < enabledContrast || enabledContrast < ReadableContrast);
}

} // namespace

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

Colour ReadableText(Colour preferred, const std::vector<Colour>& faces,
                    const std::vector<Colour>& candidates) {
    if (ReadsOn(preferred, faces)) {
        return preferred;
    }
    Colour best = preferred;
    for (const Colour candidate : candidates) {
        if (LeastContrast(candidate, faces) > LeastContrast(best, faces)) {
            best = candidate;
        }
    }
    if (ReadsOn(best, faces)) {
        return best;
    }
    // Nothing in the scheme reads: one of the two extremes reads best of any colour.
    for (const Colour extreme : {RgbColour(0, 0, 0), RgbColour(255, 255, 255)}) {
        if (LeastContrast(extreme, faces) > LeastContrast(best, faces)) {
            best = extreme;
        }
    }
    return best;
}

Colour DimmedText(Colour disabled, Colour enabled, const std::vector<Colour>& faces) {
    if (Dimmed(disabled, enabled, faces)) {
        return disabled;
    }
    for (int step = 1; step <= MixSteps; ++step) {
        const Colour mixed = Mix(disabled, enabled, step, MixSteps);
        if (Dimmed(mixed, enabled, faces)) {
            return mixed;
        }
    }
    // From the face outward, the dimmest shade that does: toward the enabled text, else toward
    // whichever extreme lies the other way.
    const Colour face = faces.empty() ? disabled : faces.front();
    Colour best = enabled;
    for (const Colour target : {enabled, RgbColour(0, 0, 0), RgbColour(255, 255, 255)}) {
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
