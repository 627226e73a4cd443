#pragma once

#include "platform/Mixer.h"
#include "platform/SoundOutput.h"

#include <memory>
#include <thread>

namespace quibbit {

// The game's sounds through SDL2's audio: 48 kHz 16-bit stereo, mixed on SDL's own thread in
// periods of a few milliseconds, so a cue starts within about 10 ms of Play whatever the window
// is doing (a box open, a repaint).
//
// Nothing of the sound server is ever waited for on the caller's thread: a thread of the
// output's own loads SDL2 with the first cue, opens the device, watches it, closes it after a
// few seconds of silence and opens it again for the next cue, and follows the server when it
// goes away and comes back. Play only hands the cue to the mixer. A server that does not answer
// is given up after a moment, with one line on stderr; the game plays on silently meanwhile.
class SdlSoundOutput : public SoundOutput {
public:
    explicit SdlSoundOutput(std::unique_ptr<Mixer> mixer);
    // Waits a moment for the output's thread to close the device, then leaves it behind: a
    // frozen server must not hold the program's exit.
    ~SdlSoundOutput() override;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    void Play(const SoundCue& cue) override;
    void StopAll() override;

private:
    struct Shared;

    // Shared with the output's thread and SDL's callback, which may outlive this object.
    std::shared_ptr<Shared> State;
    // Started with the first cue.
    std::thread Worker;
};

} // namespace quibbit
