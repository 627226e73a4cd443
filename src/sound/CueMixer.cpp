/*
 * Mixes the sounding cues into 16-bit samples. Play renders a cue to float samples and swaps it in
 * for any voice of the same kind and side. Render sums each voice's next samples, drops the voices
 * that have finished and clips the sum to full scale. One mutex guards the voice list and the
 * scratch mix buffer, which the caller of Play and the device's Render share.
 */
#include "sound/CueMixer.h"

#include "sound/CueLevels.h"
#include "sound/CueSynth.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quibbit {

namespace {

// Pan is reduced to left, centre or right, so replacement works per side: a left and a right side
// tock both sound at once.
int SideOf(double pan) {
    return pan < 0 ? -1 : (pan > 0 ? 1 : 0);
}

} // namespace

void CueMixer::Play(const SoundCue& cue) {
    // Synthesised outside the lock, so the device's thread never waits for it.
    Voice voice{cue.Kind, SideOf(cue.Pan), RenderCue(cue), 0};
    const std::lock_guard lock(Guard);
    std::erase_if(Voices, [&voice](const Voice& sounding) {
        return sounding.Kind == voice.Kind && sounding.Side == voice.Side;
    });
    Voices.push_back(std::move(voice));
}

void CueMixer::StopAll() {
    const std::lock_guard lock(Guard);
    Voices.clear();
}

bool CueMixer::IsSilent() const {
    const std::lock_guard lock(Guard);
    return Voices.empty();
}

void CueMixer::Render(std::int16_t* interleaved, std::size_t frames) {
    const std::size_t count = frames * cue_levels::Channels;
    const std::lock_guard lock(Guard);
    Mix.assign(count, 0.0F);
    for (Voice& voice : Voices) {
        // What is left of the voice bounds take, and Position never passes Samples.size(), so the
        // subtraction cannot wrap.
        const std::size_t take = std::min(count, voice.Samples.size() - voice.Position);
        for (std::size_t index = 0; index < take; ++index) {
            Mix[index] += voice.Samples[voice.Position + index];
        }
        voice.Position += take;
    }
    std::erase_if(Voices,
                  [](const Voice& voice) { return voice.Position >= voice.Samples.size(); });
    constexpr float FullScale = std::numeric_limits<std::int16_t>::max();
    for (std::size_t index = 0; index < count; ++index) {
        // Clipped before scaling: two voices summing to 1.3 would otherwise overflow int16, and
        // are held at 32767 instead.
        const float clipped = std::clamp(Mix[index], -1.0F, 1.0F);
        interleaved[index] = static_cast<std::int16_t>(std::lround(clipped * FullScale));
    }
}

} // namespace quibbit
