#pragma once

#include "platform/Mixer.h"
#include "platform/SoundCue.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace quibbit {

// The cues sounding now, mixed into 16-bit stereo as the sound device asks for it. A cue
// replaces the one of its kind and side still sounding. Play and Render may be called from
// different threads.
class CueMixer : public Mixer {
public:
    void Play(const SoundCue& cue) override;
    void StopAll() override;
    // Fills `frames` frames (left, right) and moves on by as much; silence where nothing sounds.
    void Render(std::int16_t* interleaved, std::size_t frames) override;
    bool IsSilent() const override;

private:
    struct Voice {
        CueKind Kind = CueKind::Beacon;
        int Side = 0;
        std::vector<float> Samples;
        std::size_t Position = 0;
    };

    mutable std::mutex Guard;
    std::vector<Voice> Voices;
    std::vector<float> Mix;
};

} // namespace quibbit
