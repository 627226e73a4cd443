#pragma once

#include "platform/SoundOutput.h"
#include "sound/CueMixer.h"

#include <cstdint>

namespace quibbit {

// The game's sounds through SDL2's audio: 48 kHz 16-bit stereo, mixed on SDL's own thread in
// periods of a few milliseconds, so a cue starts within about 10 ms of Play whatever the window
// is doing (a box open, a repaint). Nothing of the audio stack starts until the first cue; without
// a device, or once it goes away, the game plays on silently after one line on stderr.
class SdlSoundOutput : public SoundOutput {
public:
    SdlSoundOutput() = default;
    ~SdlSoundOutput() override;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    void Play(const SoundCue& cue) override;
    void StopAll() override;

private:
    bool Start();
    void GiveUp(const char* why, const char* detail);

    CueMixer Mixer;
    std::uint32_t Device = 0;
    bool Started = false;
    bool Failed = false;
};

} // namespace quibbit
