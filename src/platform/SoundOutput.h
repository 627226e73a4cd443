#pragma once

#include "platform/SoundCue.h"

namespace quibbit {

// Where the game's sounds go. Playing never blocks and never fails loudly: without a device the
// sounds are lost and the game runs on.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Starts the cue now; one of the same kind and side still sounding is cut off.
    virtual void Play(const SoundCue& cue) = 0;
    // Cuts off everything still sounding.
    virtual void StopAll() = 0;
};

} // namespace quibbit
