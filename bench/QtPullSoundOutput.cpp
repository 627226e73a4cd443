/*
 * Plays cues through a Qt audio sink that pulls from the mixer via a MixerDevice. The sink is made
 * on the first Play, not at construction. Any failure while making or running it calls GiveUp,
 * which sets Failed for good, so every later Play returns at once and the game goes on silent.
 */
#include "bench/QtPullSoundOutput.h"

#include "bench/MixerDevice.h"
#include "sound/CueLevels.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <cstdint>
#include <cstdio>

namespace quibbit {

namespace {

QAudioFormat CueFormat() {
    QAudioFormat format;
    format.setSampleRate(cue_levels::SampleRate);
    format.setChannelCount(cue_levels::Channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

QtPullSoundOutput::QtPullSoundOutput(int bufferMs, QObject* parent)
    : QObject(parent), BufferMs(bufferMs) {}

QtPullSoundOutput::~QtPullSoundOutput() {
    if (Sink != nullptr) {
        Sink->stop();
    }
}

void QtPullSoundOutput::Play(const SoundCue& cue) {
    if (!Start()) {
        return;
    }
    Mixer.Play(cue);
    Stream->Wake();
}

void QtPullSoundOutput::StopAll() {
    Mixer.StopAll();
}

bool QtPullSoundOutput::Start() {
    if (Failed) {
        return false;
    }
    if (Sink != nullptr) {
        return true;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = CueFormat();
    if (device.isNull()) {
        GiveUp("no sound device or sound server was found");
        return false;
    }
    if (!device.isFormatSupported(format)) {
        GiveUp("the sound device plays no 48 kHz 16-bit stereo");
        return false;
    }
    Sink = new QAudioSink(device, format, this);
    constexpr qint64 MicrosecondsPerMs = 1000;
    // setBufferSize takes bytes, while bytesForDuration takes microseconds. At 48 kHz stereo
    // 16-bit, 60 ms is 60000 µs: 2880 frames of 4 bytes, or 11520 bytes.
    Sink->setBufferSize(format.bytesForDuration(BufferMs * MicrosecondsPerMs));
    Stream = new MixerDevice(Mixer, this);
    connect(Sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // Sink is a QPointer, so it reads null once a deleteLater from GiveUp has taken effect. A
        // stop that leaves no error is not treated as a failure.
        if (state == QAudio::StoppedState && Sink != nullptr && Sink->error() != QAudio::NoError) {
            GiveUp("the sound device stopped");
        }
    });
    Sink->start(Stream);
    // Woken at once so the sink starts pulling right after it starts.
    Stream->Wake();
    if (Sink->error() != QAudio::NoError) {
        GiveUp("the sound device could not be opened");
        return false;
    }
    return true;
}

void QtPullSoundOutput::GiveUp(const char* why) {
    if (Failed) {
        return;
    }
    Failed = true;
    Mixer.StopAll();
    std::fprintf(stderr, "quibbit: %s; the game goes on without sound.\n", why);
    if (Sink != nullptr) {
        // Deleted once its own signal has returned.
        Sink->deleteLater();
    }
}

} // namespace quibbit
