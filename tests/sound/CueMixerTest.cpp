/*
 * Checks sound cues in two layers. RenderCue turns a SoundCue into interleaved stereo float
 * samples, which are measured here for peak level, constant-power panning, pitch from zero
 * crossings, duration, delay and spectral content from a single-bin Hann-windowed DFT. CueMixer is
 * fed cues with Play and rendered into int16 frames to check that a cue replaces its own kind on
 * one side, mixes with others, clips, and falls silent at its end or on StopAll.
 */
#include "sound/CueMixer.h"

#include "sound/CueLevels.h"
#include "sound/CueSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace quibbit {
namespace {

using namespace cue_levels;

constexpr double TwoPi = 2 * std::numbers::pi;

struct Peaks {
    double Left = 0;
    double Right = 0;
};

Peaks PeaksOf(const std::vector<float>& samples) {
    Peaks peaks;
    // Samples alternate left and right; the index + 1 guard ignores a trailing odd sample.
    for (std::size_t index = 0; index + 1 < samples.size(); index += 2) {
        peaks.Left = std::max(peaks.Left, std::abs(static_cast<double>(samples[index])));
        peaks.Right = std::max(peaks.Right, std::abs(static_cast<double>(samples[index + 1])));
    }
    return peaks;
}

double Dbfs(double amplitude) {
    // An amplitude of 0.5 gives about -6.02 dB; zero gives minus infinity, so callers clamp to
    // 1e-10, which reads as -200 dB.
    return 20 * std::log10(amplitude);
}

SoundCue Beacon(double pan, double hz = 1000, Timbre shape = Timbre::Sine,
                int durationMs = BeaconMs) {
    return {CueKind::Beacon, pan, hz, BeaconDbfs, shape, durationMs, 0};
}

TEST(CueSynth, PeaksAtItsLevelAndPansWithConstantPower) {
    struct Case {
        double Pan;
        double LeftDb;
        double RightDb;
    };
    // At the centre each channel carries sqrt(0.5) of the amplitude, about 3.01 dB below the
    // beacon's full peak.
    const double centre = BeaconDbfs + Dbfs(std::sqrt(0.5));
    for (const Case c :
         {Case{-1, BeaconDbfs, -200}, Case{0, centre, centre}, Case{1, -200, BeaconDbfs}}) {
        const Peaks peaks = PeaksOf(RenderCue(Beacon(c.Pan)));
        // The clamp lets a silent channel read -200 dB, matching the hard-panned cases' expected
        // values.
        EXPECT_NEAR(Dbfs(std::max(peaks.Left, 1e-10)), c.LeftDb, 0.05) << "pan " << c.Pan;
        EXPECT_NEAR(Dbfs(std::max(peaks.Right, 1e-10)), c.RightDb, 0.05) << "pan " << c.Pan;
    }
    // A partial pan keeps the two channels' powers adding up to the full one.
    const Peaks partial = PeaksOf(RenderCue(Beacon(0.8)));
    EXPECT_GT(partial.Right, partial.Left);
    // The squared peaks must sum to 10^(BeaconDbfs/10), the full peak's power, whatever the split
    // between sides.
    EXPECT_NEAR(partial.Left * partial.Left + partial.Right * partial.Right,
                std::pow(10.0, BeaconDbfs / 10), 1e-4);
}

// Counts the left channel's upward zero crossings over the cue's steady middle.
double MeasuredHz(const std::vector<float>& samples) {
    const std::size_t frames = samples.size() / 2;
    // A fifth is skipped at each end, so a cue of 1000 frames is measured over frames 200 to 799.
    const std::size_t from = frames / 5;
    const std::size_t to = frames - frames / 5;
    int crossings = 0;
    for (std::size_t frame = from + 1; frame < to; ++frame) {
        crossings += samples[(frame - 1) * 2] < 0 && samples[frame * 2] >= 0 ? 1 : 0;
    }
    // One upward crossing per period, so crossings times SampleRate over the frames counted gives
    // Hz. For example, 20 crossings across a tenth of a second of frames gives 200 Hz.
    return crossings * static_cast<double>(SampleRate) / static_cast<double>(to - from);
}

TEST(CueSynth, SoundsAtItsFrequencyForItsDurationAfterItsDelay) {
    for (const double hz : {400.0, 800.0, 1600.0}) {
        const std::vector<float> samples = RenderCue(Beacon(0, hz));
        // Two floats per frame, for BeaconMs of frames.
        EXPECT_EQ(samples.size(), static_cast<std::size_t>(SampleRate * BeaconMs / 1000 * 2));
        // Counted over a longer tone, for enough periods at the lowest pitch.
        EXPECT_NEAR(MeasuredHz(RenderCue(Beacon(0, hz, Timbre::Sine, 500))), hz, hz * 0.02) << hz;
        // The behind timbre keeps the same pitch.
        EXPECT_NEAR(MeasuredHz(RenderCue(Beacon(0, hz, Timbre::OddHarmonics, 500))), hz, hz * 0.02);
    }
    SoundCue delayed = Beacon(0);
    delayed.DelayMs = 100;
    const std::vector<float> samples = RenderCue(delayed);
    // 100 ms is SampleRate / 10 frames, doubled for the two channels.
    const std::size_t silent = SampleRate / 10 * 2;
    ASSERT_EQ(samples.size(), silent + SampleRate * BeaconMs / 1000 * 2);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + silent,
                            [](float sample) { return sample == 0; }));
}

// The left channel's amplitude at `hz`, through a Hann window over the whole cue.
double AmplitudeAt(const std::vector<float>& samples, double hz) {
    const std::size_t frames = samples.size() / 2;
    double re = 0;
    double im = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double window =
            0.5 - 0.5 * std::cos(TwoPi * static_cast<double>(frame) / static_cast<double>(frames));
        const double angle = TwoPi * hz * static_cast<double>(frame) / SampleRate;
        re += window * samples[frame * 2] * std::cos(angle);
        im += window * samples[frame * 2] * std::sin(angle);
    }
    // A Hann window averages 0.5, and a sine's energy splits between positive and negative
    // frequencies, so scaling by 4 / frames recovers its peak amplitude. A full-scale sine at hz
    // reads about 1.
    return std::hypot(re, im) * 4 / static_cast<double>(frames);
}

TEST(CueSynth, TheSoundsHeardWithABeaconLeaveItsBandToIt) {
    struct Case {
        const char* Name;
        SoundCue Cue;
    };
    const Case cases[] = {
        {"buzz_one_ahead",
         {CueKind::Danger, 0, DangerHz, DangerDbfs[0], Timbre::Sawtooth, DangerMs, 0}},
        {"buzz_three_ahead",
         {CueKind::Danger, 0, DangerHz, DangerDbfs[2], Timbre::Sawtooth, DangerMs, 0}},
        {"apple_eaten",
         {CueKind::AppleEaten, 0, AppleNotesHz[0], EventDbfs, Timbre::Sine,
          AppleNoteMs * static_cast<int>(AppleNotesHz.size()), 0}},
    };
    // Well below a centred beacon, measured the same way.
    constexpr double BeaconHz = 1000;
    // 30 dB quieter means under about 3% of the beacon's amplitude at its own pitch.
    constexpr double QuieterDb = 30;
    const double beacon = AmplitudeAt(RenderCue(Beacon(0, BeaconHz)), BeaconHz);
    constexpr double StepHz = 5;
    for (const Case& c : cases) {
        const std::vector<float> samples = RenderCue(c.Cue);
        double inBand = 0;
        // The loudest bin in 5 Hz steps across the beacon's band, from BeaconFarHz to
        // BeaconNearHz, must stay under the limit.
        for (double hz = BeaconFarHz; hz <= BeaconNearHz; hz += StepHz) {
            inBand = std::max(inBand, AmplitudeAt(samples, hz));
        }
        EXPECT_LT(Dbfs(inBand), Dbfs(beacon) - QuieterDb) << c.Name;
    }
    // Still a buzz: a second harmonic beside the fundamental, not a bare hum.
    const std::vector<float> buzz =
        RenderCue({CueKind::Danger, 0, DangerHz, DangerDbfs[0], Timbre::Sawtooth, DangerMs, 0});
    // An ideal sawtooth's second harmonic is half its fundamental, so this asks for more than a
    // third of it.
    EXPECT_GT(AmplitudeAt(buzz, 2 * DangerHz), AmplitudeAt(buzz, DangerHz) / 3);
}

std::vector<std::int16_t> Rendered(CueMixer& mixer, std::size_t frames) {
    // The buffer is prefilled with 1, so any sample Render leaves unwritten shows as non-zero.
    std::vector<std::int16_t> out(frames * 2, 1);
    mixer.Render(out.data(), frames);
    return out;
}

int PeakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

TEST(CueMixer, ANewCueReplacesItsKindOnItsSideAndMixesWithOthers) {
    const std::size_t frames = SampleRate * BeaconMs / 1000;
    CueMixer alone;
    alone.Play(Beacon(-1));
    const int single = PeakOf(Rendered(alone, frames));

    CueMixer replaced;
    replaced.Play(Beacon(-1));
    replaced.Play(Beacon(-1));
    // A second beacon on the left replaces the first instead of adding to it, so the peak equals
    // the single one.
    EXPECT_EQ(PeakOf(Rendered(replaced, frames)), single);

    CueMixer mixed;
    mixed.Play(Beacon(-1));
    mixed.Play({CueKind::Danger, -1, 1000, BeaconDbfs, Timbre::Sine, BeaconMs, 0});
    // Danger is another kind on the same side with the same pitch, level and timbre, so the two
    // waveforms sum to about twice the peak. The tolerance allows for int16 rounding.
    EXPECT_NEAR(PeakOf(Rendered(mixed, frames)), 2 * single, 2);

    // Once a cue has sounded to its end the mixer gives silence.
    EXPECT_TRUE(alone.IsSilent());
    const std::vector<std::int16_t> after = Rendered(alone, 64);
    // Even with the prefilled 1s, every sample must now be 0.
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](std::int16_t s) { return s == 0; }));
}

TEST(CueMixer, ClipsRatherThanWrapsAndStopsOnRequest) {
    CueMixer mixer;
    for (const CueKind kind : {CueKind::AppleEaten, CueKind::Bite, CueKind::NewLevel,
                               CueKind::GameOver, CueKind::Danger, CueKind::Beacon}) {
        // Six kinds at 0 dBFS together far exceed the int16 range.
        mixer.Play({kind, 0, 440, 0, Timbre::Sine, 200, 0});
    }
    const std::vector<std::int16_t> loud = Rendered(mixer, 4800);
    EXPECT_LE(PeakOf(loud), 32767);
    // The test expects clipping to ±32767, so -32768 never appears in the output.
    EXPECT_TRUE(std::none_of(loud.begin(), loud.end(), [](std::int16_t s) { return s == -32768; }));
    mixer.StopAll();
    EXPECT_TRUE(mixer.IsSilent());
    EXPECT_EQ(PeakOf(Rendered(mixer, 64)), 0);
}

} // namespace
} // namespace quibbit
