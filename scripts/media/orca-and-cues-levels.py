#!/usr/bin/python3
"""Measures a recording of Orca and the sound cues together, 100 ms at a time, per channel.

Usage: orca-and-cues-levels.py RECORDING.wav TRACKS [--blocks] [--cues]

TRACKS has a line for each stream recorded on its own beside the mix: its kind (game or
speech), its start in seconds from the recording's start, and its raw file (16-bit stereo at
the recording's rate). They say which source sounds in each block; the levels are read from
RECORDING, the mix as a listener gets it, in the blocks where one source sounds alone (the other
silent in the block and in its neighbours). Exits 1 unless both are heard alone and the cues
stay below the speech: their median block below the speech's median, and their loudest peak
below the speech's median peak, in each channel. --blocks lists the blocks with their levels
and what sounds; --cues lists the game's own stream, 50 ms at a time: its level, its strongest
frequency and how much louder the left channel is than the right.
"""

import sys
import wave

import numpy

BLOCK_S = 0.1
# A source sounds in a block when its own stream's RMS there is above this.
SOUNDING_DBFS = -45.0
SEARCH_S = 1.5


def dbfs(value):
    return 20 * numpy.log10(numpy.maximum(value, 1e-9))


def read_wav(path):
    with wave.open(path, "rb") as recording:
        if recording.getsampwidth() != 2 or recording.getnchannels() != 2:
            sys.exit(f"{path}: expected 16-bit stereo")
        rate = recording.getframerate()
        frames = numpy.frombuffer(recording.readframes(recording.getnframes()), dtype="<i2")
    return rate, frames.reshape(-1, 2).astype(numpy.float64) / 32768.0


def block_levels(samples, size):
    """RMS and peak in dBFS per block and channel: two arrays of shape (blocks, 2)."""
    count = len(samples) // size
    blocks = samples[:count * size].reshape(count, size, 2)
    return dbfs(numpy.sqrt(numpy.mean(blocks ** 2, axis=1))), dbfs(numpy.abs(blocks).max(axis=1))


def envelope(samples, size):
    """RMS of both channels together, per window of size frames."""
    count = len(samples) // size
    return numpy.sqrt(numpy.mean(samples[:count * size].reshape(count, -1) ** 2, axis=1))


def read_tracks(tracks_path, kind):
    """(stamped start in seconds, samples) of each of the kind's own streams."""
    found = []
    with open(tracks_path, encoding="utf-8") as tracks:
        for line in tracks:
            track_kind, start, path = line.split()
            if track_kind == kind:
                raw = numpy.fromfile(path, dtype="<i2")
                found.append((float(start), raw[:len(raw) // 2 * 2].reshape(-1, 2).astype(
                    numpy.float64) / 32768.0))
    return found


def place(mix, rate, start, samples, mask=None):
    """The stream laid where it sounds in the mix, as long as the mix: its first sample comes
    after its stamped start, by as long as parec takes to start, so it is matched to the mix by
    the 10 ms envelopes from a little before the stamp to SEARCH_S after it, over the windows
    mask leaves (all when None)."""
    window = rate // 100
    mix_envelope = envelope(mix, window)
    track_envelope = envelope(samples, window)
    best, best_at = -2.0, 0
    stamp = int(round(start * 100))
    for at in range(stamp - 50, stamp + int(SEARCH_S * 100)):
        lo, skip = max(at, 0), max(-at, 0)
        length = min(len(track_envelope) - skip, len(mix_envelope) - lo)
        if length < 100:
            continue
        a, b = mix_envelope[lo:lo + length], track_envelope[skip:skip + length]
        if mask is not None:
            keep = mask[lo:lo + length]
            a, b = a[keep], b[keep]
        if len(a) < 100 or a.std() == 0 or b.std() == 0:
            continue
        match = numpy.corrcoef(a, b)[0, 1]
        if match > best:
            best, best_at = match, at
    offset = best_at * window
    placed = numpy.zeros_like(mix)
    lo, skip = max(offset, 0), max(-offset, 0)
    length = max(0, min(len(samples) - skip, len(mix) - lo))
    placed[lo:lo + length] = samples[skip:skip + length]
    return placed, best


def sounding_kind(mix, rate, tracks, mask=None):
    """The kind's streams placed in the mix, summed, and how well each matched."""
    placed = numpy.zeros_like(mix)
    matches = []
    for start, samples in tracks:
        one, match = place(mix, rate, start, samples, mask)
        placed += one
        matches.append(match)
    return placed, matches


def alone(loud, other):
    """Blocks where loud sounds and other is silent there and in both neighbours."""
    near = other.copy()
    near[1:] |= other[:-1]
    near[:-1] |= other[1:]
    return loud & ~near


def list_cues(game_track, rate):
    size = rate // 20
    for index in range(len(game_track) // size):
        part = game_track[index * size:(index + 1) * size]
        channels = numpy.sqrt(numpy.mean(part ** 2, axis=0))
        level = dbfs(numpy.sqrt(numpy.mean(part ** 2)))
        if level < SOUNDING_DBFS:
            continue
        spectrum = numpy.abs(numpy.fft.rfft(part.mean(axis=1) * numpy.hanning(size)))
        strongest = numpy.fft.rfftfreq(size, 1 / rate)[spectrum.argmax()]
        print(f"{index * size / rate:6.2f} s {level:6.1f} dBFS {strongest:5.0f} Hz, left "
              f"{dbfs(channels[0]) - dbfs(channels[1]):+6.1f} dB")


def describe(name, rms, peak):
    return (f"{name}: {len(rms)} blocks; RMS median {numpy.median(rms[:, 0]):.1f} / "
            f"{numpy.median(rms[:, 1]):.1f}, 90th percentile "
            f"{numpy.percentile(rms[:, 0], 90):.1f} / {numpy.percentile(rms[:, 1], 90):.1f}, "
            f"loudest {rms[:, 0].max():.1f} / {rms[:, 1].max():.1f}; peak median "
            f"{numpy.median(peak[:, 0]):.1f} / {numpy.median(peak[:, 1]):.1f}, loudest "
            f"{peak[:, 0].max():.1f} / {peak[:, 1].max():.1f}")


def main():
    rate, mix = read_wav(sys.argv[1])
    size = int(rate * BLOCK_S)
    rms, peak = block_levels(mix, size)
    count = len(rms)
    # The speech first, which dominates the mix; then the game's streams where it is silent.
    speech_track, speech_matches = sounding_kind(mix, rate, read_tracks(sys.argv[2], "speech"))
    quiet = envelope(speech_track, rate // 100) < 10 ** (SOUNDING_DBFS / 20)
    game_track, game_matches = sounding_kind(mix, rate, read_tracks(sys.argv[2], "game"), quiet)
    print("streams matched to the mix (correlation of 10 ms envelopes): speech "
          f"{', '.join(f'{m:.3f}' for m in speech_matches)}; game "
          f"{', '.join(f'{m:.3f}' for m in game_matches)}")
    speech = block_levels(speech_track[:count * size], size)[0].max(axis=1) > SOUNDING_DBFS
    game = block_levels(game_track[:count * size], size)[0].max(axis=1) > SOUNDING_DBFS
    speech_alone, cues_alone = alone(speech, game), alone(game, speech)
    if "--blocks" in sys.argv[3:]:
        for index in range(count):
            kind = ("speech" if speech_alone[index] else "cues" if cues_alone[index] else
                    "both" if speech[index] and game[index] else "")
            print(f"{index * BLOCK_S:6.1f} {rms[index, 0]:7.1f} {rms[index, 1]:7.1f} "
                  f"{peak[index, 0]:7.1f} {peak[index, 1]:7.1f} {kind}")
    if "--cues" in sys.argv[3:]:
        list_cues(game_track, rate)
    print(f"{count * BLOCK_S:.1f} s in {count} blocks of {BLOCK_S * 1000:.0f} ms; dBFS, left / "
          f"right; speech sounds in {speech.sum()} blocks, the game in {game.sum()}, both in "
          f"{(speech & game).sum()}")
    if not speech_alone.any() or not cues_alone.any():
        print("FAIL: expected speech and cues each heard alone somewhere")
        return 1
    print(describe("speech alone", rms[speech_alone], peak[speech_alone]))
    print(describe("cues alone", rms[cues_alone], peak[cues_alone]))
    both = speech & game
    if both.any():
        print(describe("both", rms[both], peak[both]))
    for channel, name in ((0, "left"), (1, "right")):
        cue_median = numpy.median(rms[cues_alone, channel])
        speech_median = numpy.median(rms[speech_alone, channel])
        cue_peak = peak[cues_alone, channel].max()
        speech_peak = numpy.median(peak[speech_alone, channel])
        if cue_median >= speech_median or cue_peak >= speech_peak:
            print(f"FAIL: expected the cues below the speech in the {name} channel: median "
                  f"{cue_median:.1f} against {speech_median:.1f}, loudest peak {cue_peak:.1f} "
                  f"against the speech's median peak {speech_peak:.1f} dBFS")
            return 1
    print("Speech and cues both heard; the cues below the speech in each channel")
    return 0


if __name__ == "__main__":
    sys.exit(main())
