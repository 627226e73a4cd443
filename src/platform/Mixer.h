#pragma once

#include "platform/SoundCue.h"

#include <cstddef>
#include <cstdint>

namespace quibbit {

// The stream a mixer renders: 48 kHz, 16-bit, stereo.
constexpr int MixSampleRate = 48000;
constexpr int MixChannels = 2;

// The cues sounding now, mixed as a sound device asks for them. Play and StopAll come from the
// game's thread, Render from the device's, so an implementation guards its voices itself.
class Mixer {
public:
    virtual ~Mixer() = default;

    virtual void Play(const SoundCue& cue) = 0;
    virtual void StopAll() = 0;
    // Fills `frames` frames of interleaved 16-bit stereo and moves on by as much; silence where
    // nothing sounds.
    virtual void Render(std::int16_t* interleaved, std::size_t frames) = 0;
    virtual bool IsSilent() const = 0;
};

} // namespace quibbit
