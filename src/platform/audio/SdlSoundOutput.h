#pragma once

#include "platform/Mixer.h"
#include "platform/SoundOutput.h"

#include <cstdint>
#include <memory>

namespace quibbit {

// The game's sounds through SDL2's audio: 48 kHz 16-bit stereo, mixed on SDL's own thread in
// periods of a few milliseconds, so a cue starts within about 10 ms of Play whatever the window
// is doing (a box open, a repaint). Nothing of the audio stack is even loaded until the first cue;
// without
// a device, or once it goes away, the game plays on silently after one line on stderr.
class SdlSoundOutput : public SoundOutput {
public:
    // Plays what the mixer renders; the mixer outlives the output.
    explicit SdlSoundOutput(Mixer& mixer);
    ~SdlSoundOutput() override;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    void Play(const SoundCue& cue) override;
    void StopAll() override;

private:
    struct Library;

    bool Start();
    void GiveUp(const char* why, const char* detail);

    Mixer& Voices;
    std::unique_ptr<Library> Sdl;
    std::uint32_t Device = 0;
    bool Started = false;
    bool Failed = false;
};

} // namespace quibbit
