#pragma once

#include "platform/SoundOutput.h"

#include <vector>

namespace quibbit::fakes {

// Keeps every cue played, in order, and counts the requests to stop.
class RecordingSoundOutput : public SoundOutput {
public:
    void Play(const SoundCue& cue) override { Played.push_back(cue); }
    void StopAll() override { ++Stops; }

    std::vector<SoundCue> Played;
    int Stops = 0;
};

} // namespace quibbit::fakes
