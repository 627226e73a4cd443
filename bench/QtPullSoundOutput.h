#pragma once

#include "platform/SoundOutput.h"
#include "sound/CueMixer.h"

#include <QObject>
#include <QPointer>

class QAudioSink;

namespace quibbit {

class MixerDevice;

// The cues through Qt Multimedia, as the benchmark compares it with SDL2: one audio sink at
// 48 kHz 16-bit stereo pulling from the cue mixer, with the buffer asked for. Qt 6.4 pulls a
// 20 ms period at a time once that much is free, so a buffer under about 60 ms never fills past
// the server's start threshold and stays silent.
class QtPullSoundOutput : public QObject, public SoundOutput {
    Q_OBJECT

public:
    explicit QtPullSoundOutput(int bufferMs, QObject* parent = nullptr);
    ~QtPullSoundOutput() override;

    void Play(const SoundCue& cue) override;
    void StopAll() override;

private:
    bool Start();
    void GiveUp(const char* why);

    CueMixer Mixer;
    QPointer<QAudioSink> Sink;
    MixerDevice* Stream = nullptr;
    bool Failed = false;
    int BufferMs = 0;
};

} // namespace quibbit
