#pragma once

#include "sound/CueMixer.h"

#include <QIODevice>

namespace quibbit {

// The mixer as a never-ending stream of 16-bit stereo that the audio sink pulls from.
class MixerDevice : public QIODevice {
    Q_OBJECT

public:
    MixerDevice(CueMixer& mixer, QObject* parent);

    bool isSequential() const override { return true; }
    // The sink pulls once told there is something to read, and stops when it thinks there is
    // not: told again at each cue.
    void Wake() { Q_EMIT readyRead(); }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    CueMixer& Mixer;
};

} // namespace quibbit
