/*
 * Renders a cue into stereo float samples. Synthesise fills a mono buffer of the cue's length
 * according to its kind: fixed tunes for events, a gliding noise burst for a wall crash,
 * fixed-centre noise for a turn, and a tone or noise by shape for the beacon, danger and side
 * tock. RenderCue then scales the buffer so its peak sits at the cue's dBFS, pans it at constant
 * power, and places it after DelayMs of silence. Each generator writes its span directly and fades
 * the edges.
 */
#include "sound/CueSynth.h"

#include "sound/CueLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace quibbit {

using namespace cue_levels;

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// Negative durations count as zero, and the result is truncated. At a 48000 Hz rate, 50 ms would
// be 2400 frames.
std::size_t FramesFor(int milliseconds) {
    return static_cast<std::size_t>(std::max(0, milliseconds)) * SampleRate / 1000;
}

// A sawtooth's harmonics up to `topHz`, at least its fundamental: its buzz without the
// overtones that would sit on the beacon's pitch.
int SawtoothHarmonics(double frequency, double topHz) {
    // A 150 Hz danger with a 350 Hz top keeps 2 harmonics (350/150 = 2.33, truncated). A
    // fundamental above the top still keeps one.
    return frequency > 0 ? std::max(1, static_cast<int>(topHz / frequency)) : 1;
}

// One period's shape at phase 0..1.
double Wave(Timbre shape, double phase, int sawtoothHarmonics) {
    switch (shape) {
    case Timbre::Sine:
        return std::sin(TwoPi * phase);
    case Timbre::OddHarmonics:
        return std::sin(TwoPi * phase) + std::sin(3 * TwoPi * phase) / 3 +
               std::sin(5 * TwoPi * phase) / 5;
    case Timbre::Sawtooth: {
        double sum = 0;
        for (int harmonic = 1; harmonic <= sawtoothHarmonics; ++harmonic) {
            sum += std::sin(harmonic * TwoPi * phase) / harmonic;
        }
        return sum;
    }
    case Timbre::Triangle:
        // Rises from −1 at phase 0 to 1 at phase 0.5 and back to −1 at phase 1.
        return 1 - 4 * std::abs(phase - 0.5);
    case Timbre::Noise:
        // Noise has no periodic shape here; AddNoiseBurst makes it.
        break;
    }
    return 0;
}

// A note of a periodic shape, with fades in and out so that it starts and ends without a click.
void AddNote(std::span<double> out, Timbre shape, double frequency) {
    // The fade is capped at half the note, so on a very short note the fade-in and fade-out never
    // overlap.
    const std::size_t fade = std::min(FramesFor(FadeMs), out.size() / 2);
    const int harmonics = SawtoothHarmonics(frequency, DangerTopHz);
    for (std::size_t frame = 0; frame < out.size(); ++frame) {
        // Phase is recomputed from the frame number each time, not accumulated, so rounding does
        // not build up over the note.
        const double phase = std::fmod(frequency * static_cast<double>(frame) / SampleRate, 1.0);
        double gain = 1;
        if (frame < fade) {
            gain = static_cast<double>(frame) / static_cast<double>(fade);
        } else if (out.size() - frame <= fade) {
            // The final frame gets gain 0, because size − frame − 1 is 0 there.
            gain = static_cast<double>(out.size() - frame - 1) / static_cast<double>(fade);
        }
        out[frame] = gain * Wave(shape, phase, harmonics);
    }
}

// A fixed noise source: the same cue always sounds the same.
class NoiseSource {
public:
    double Next() {
        State ^= State << 13;
        State ^= State >> 7;
        State ^= State << 17;
        // The top 53 bits over 2^53 give a value in [0, 1), which is then mapped to [−1, 1).
        return static_cast<double>(State >> 11) / static_cast<double>(1ULL << 53) * 2 - 1;
    }

private:
    std::uint64_t State = 0x9E3779B97F4A7C15ULL;
};

// Noise through a band-pass filter whose centre glides from `fromHz` to `toHz`, fading away as
// `decay` says (1 keeps it level).
void AddNoiseBurst(std::span<double> out, double fromHz, double toHz, bool decaying) {
    // A fresh source for each burst, starting from the same state, so the same cue always gets the
    // same noise.
    NoiseSource noise;
    double low = 0;
    double band = 0;
    const std::size_t fade = std::min<std::size_t>(FramesFor(1), out.size() / 2);
    for (std::size_t frame = 0; frame < out.size(); ++frame) {
        const double progress = static_cast<double>(frame) / static_cast<double>(out.size());
        // The centre glides geometrically: halfway through the 1600 to 120 Hz crash it is √(1600 ×
        // 120) ≈ 438 Hz.
        const double centre = fromHz * std::pow(toHz / fromHz, progress);
        // A state-variable filter: cheap, and stable at these frequencies.
        const double tuning = 2 * std::sin(std::numbers::pi * centre / SampleRate);
        constexpr double damping = 0.5;
        const double high = noise.Next() - low - damping * band;
        band += tuning * high;
        low += tuning * band;
        // Decay ends near e^−4, about 2% of the starting level. On top of that, a 1 ms edge fade
        // removes clicks.
        double gain = decaying ? std::exp(-4 * progress) : 1;
        if (frame < fade) {
            gain *= static_cast<double>(frame) / static_cast<double>(fade);
        } else if (out.size() - frame <= fade) {
            gain *= static_cast<double>(out.size() - frame - 1) / static_cast<double>(fade);
        }
        out[frame] = gain * band;
    }
}

template <std::size_t Count>
void AddMelody(std::span<double> out, const std::array<double, Count>& notes, int noteMs) {
    const std::size_t noteFrames = FramesFor(noteMs);
    for (std::size_t index = 0; index < Count; ++index) {
        // Notes sit back to back, noteFrames apart. The last one that fits gets whatever the
        // buffer has left, and any note past the end is skipped.
        const std::size_t start = index * noteFrames;
        if (start >= out.size()) {
            return;
        }
        AddNote(out.subspan(start, std::min(noteFrames, out.size() - start)), Timbre::Sine,
                notes[index]);
    }
}

// Kind is checked first: event kinds ignore the cue's frequency and shape and use the tables in
// CueLevels. A turn uses its frequency as a fixed noise centre.
void Synthesise(const SoundCue& cue, std::span<double> tone) {
    switch (cue.Kind) {
    case CueKind::AppleEaten:
        AddMelody(tone, AppleNotesHz, AppleNoteMs);
        return;
    case CueKind::Bite:
        AddMelody(tone, BiteNotesHz, BiteNoteMs);
        return;
    case CueKind::NewLevel:
        AddMelody(tone, NewLevelNotesHz, NewLevelNoteMs);
        return;
    case CueKind::GameOver:
        AddMelody(tone, GameOverNotesHz, GameOverNoteMs);
        return;
    case CueKind::WallCrash:
        AddNoiseBurst(tone, 1600, 120, true);
        return;
    case CueKind::Turn:
        AddNoiseBurst(tone, cue.FrequencyHz, cue.FrequencyHz, false);
        return;
    case CueKind::Beacon:
    case CueKind::Danger:
    case CueKind::SideTock:
        break;
    }
    if (cue.Shape == Timbre::Noise) {
        AddNoiseBurst(tone, cue.FrequencyHz, cue.FrequencyHz, false);
    } else {
        AddNote(tone, cue.Shape, cue.FrequencyHz);
    }
}

} // namespace

std::vector<float> RenderCue(const SoundCue& cue) {
    std::vector<double> tone(FramesFor(cue.DurationMs));
    Synthesise(cue, tone);
    double peak = 0;
    for (const double sample : tone) {
        peak = std::max(peak, std::abs(sample));
    }
    // Normalised by the peak: −18 dBFS gives 10^−0.9 ≈ 0.126 over the peak. A silent buffer gets
    // scale 0 rather than a division by zero.
    const double scale = peak > 0 ? std::pow(10.0, cue.PeakDbfs / 20) / peak : 0;
    // Constant power: the two gains' squares add up to one wherever the cue stands.
    const double angle = (std::clamp(cue.Pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const double left = std::cos(angle) * scale;
    const double right = std::sin(angle) * scale;

    const std::size_t delay = FramesFor(cue.DelayMs);
    // The leading delay × Channels samples stay zero, which is the silence before the tone.
    std::vector<float> samples((delay + tone.size()) * Channels, 0.0F);
    for (std::size_t frame = 0; frame < tone.size(); ++frame) {
        samples[(delay + frame) * Channels] = static_cast<float>(tone[frame] * left);
        samples[(delay + frame) * Channels + 1] = static_cast<float>(tone[frame] * right);
    }
    return samples;
}

} // namespace quibbit
