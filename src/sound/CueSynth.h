#pragma once

#include "platform/SoundCue.h"

#include <vector>

namespace quibbit {

// The cue's samples at the cues' sample rate, two channels interleaved (left, right), from
// -1 to 1: its delay as silence, then the tone at its peak level, panned.
std::vector<float> RenderCue(const SoundCue& cue);

} // namespace quibbit
