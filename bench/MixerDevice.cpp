#include "bench/MixerDevice.h"

#include "sound/CueLevels.h"

#include <cstdint>

namespace quibbit {

namespace {

constexpr qint64 BytesPerFrame = cue_levels::Channels * sizeof(std::int16_t);

} // namespace

MixerDevice::MixerDevice(CueMixer& mixer, QObject* parent) : QIODevice(parent), Mixer(mixer) {
    open(QIODevice::ReadOnly);
}

qint64 MixerDevice::bytesAvailable() const {
    // Always as much as asked for: silence between the cues.
    return BytesPerFrame * cue_levels::SampleRate + QIODevice::bytesAvailable();
}

qint64 MixerDevice::readData(char* data, qint64 maxSize) {
    const qint64 frames = maxSize / BytesPerFrame;
    // The sink hands a byte buffer of its own; the frames are written through it as samples.
    Mixer.Render(reinterpret_cast<std::int16_t*>(data), static_cast<std::size_t>(frames));
    return frames * BytesPerFrame;
}

qint64 MixerDevice::writeData(const char* /*data*/, qint64 /*maxSize*/) {
    return -1;
}

} // namespace quibbit
