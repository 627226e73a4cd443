/*
 * Computes WCAG 2 luminance and contrast, and picks text colours that reach ReadableContrast
 * against every given face. Whether a colour reads is decided by its worst face. ReadableText
 * chooses among fixed colours, while ReadableMix walks in 256 steps along a straight line from a
 * colour to a target and stops at the first mix that reads.
 */
#include "ui/design/Contrast.h"

#include <algorithm>
#include <cmath>

namespace quibbit {

namespace {

double LinearChannel(std::uint8_t channel) {
    // sRGB decoding: 255 gives 1.0, while 10 gives 0.0392, which is at most 0.04045, so the result
    // is 0.0392 / 12.92, about 0.00304.
    const double encoded = channel / 255.0;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

std::uint8_t MixChannel(std::uint8_t from, std::uint8_t to, int step, int steps) {
    // Rounded linear interpolation: from 0 to 255 at step 128 of 255 gives 128.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * step / double(steps)));
}

bool ReadsOn(Colour text, const std::vector<Colour>& faces) {
    return LeastContrast(text, faces) >= ReadableContrast;
}

} // namespace

double RelativeLuminance(Colour colour) {
    return 0.2126 * LinearChannel(RedOf(colour)) + 0.7152 * LinearChannel(GreenOf(colour)) +
           0.0722 * LinearChannel(BlueOf(colour));
}

double ContrastRatio(Colour first, Colour second) {
    const double lighter = std::max(RelativeLuminance(first), RelativeLuminance(second));
    const double darker = std::min(RelativeLuminance(first), RelativeLuminance(second));
    // The added 0.05 keeps the ratio finite for black: black against white gives 1.05 / 0.05 = 21.
    return (lighter + 0.05) / (darker + 0.05);
}

double LeastContrast(Colour text, const std::vector<Colour>& faces) {
    // With no face there is nothing to read against: as good as black on white.
    double least = ContrastRatio(RgbColour(0, 0, 0), RgbColour(255, 255, 255));
    // Takes the minimum over all faces; with an empty list the result stays at 21.
    for (const Colour face : faces) {
        least = std::min(least, ContrastRatio(text, face));
    }
    return least;
}

bool IsLightScheme(Colour window, Colour windowText) {
    // The comparison is strict, so equal luminances count as not light.
    return RelativeLuminance(window) > RelativeLuminance(windowText);
}

Colour ReadableText(Colour preferred, const std::vector<Colour>& faces,
                    const std::vector<Colour>& candidates) {
    if (ReadsOn(preferred, faces)) {
        return preferred;
    }
    // The best colour starts as preferred, so preferred comes back even though it does not read
    // when the candidate list is empty or no candidate beats it.
    Colour best = preferred;
    for (const Colour candidate : candidates) {
        if (ReadsOn(candidate, faces)) {
            return candidate;
        }
        // The comparison is strict, so on a tie the earlier candidate is kept.
        if (LeastContrast(candidate, faces) > LeastContrast(best, faces)) {
            best = candidate;
        }
    }
    return best;
}

Colour ReadableMix(Colour colour, Colour target, const std::vector<Colour>& faces) {
    // One step per level of the channel that moves most: no shade between two steps is skipped.
    constexpr int Steps = 255;
    // Step 0 is the colour itself, so a colour that already reads comes back unchanged. Step 255
    // is exactly the target, so the final return is reached only when the target does not read
    // either.
    for (int step = 0; step <= Steps; ++step) {
        const Colour mixed = RgbColour(MixChannel(RedOf(colour), RedOf(target), step, Steps),
                                       MixChannel(GreenOf(colour), GreenOf(target), step, Steps),
                                       MixChannel(BlueOf(colour), BlueOf(target), step, Steps));
        if (ReadsOn(mixed, faces)) {
            return mixed;
        }
    }
    return target;
}

} // namespace quibbit
