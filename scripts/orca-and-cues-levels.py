#!/usr/bin/python3
"""Measures a recording of Orca and the sound cues together, 100 ms at a time, per channel.

Usage: orca-and-cues-levels.py RECORDING.wav SCENE_LOG [--blocks]

SCENE_LOG is the recording script's log: seconds from the recording's start, then what
happened ("key p", "Orca: Paused.", ...). It tells the stretches apart:
  speech  the game held still (paused, or its message box up): only Orca sounds
  cues    the game running, and Orca silent since its last line had time to end
A block counts as sounding above SOUNDING_DBFS. Exits 1 unless both speech and cues are heard
and the cues' loudest blocks stay below the speech's typical level, in both channels.
"""

import re
import sys
import wave

import numpy

BLOCK_S = 0.1
SOUNDING_DBFS = -50.0
# espeak-ng at speech-dispatcher's normal rate takes about this long a character; a line is
# taken to sound that long after Orca hands it over, plus a margin for the voice to start.
SECONDS_PER_CHARACTER = 0.075
SPEECH_MARGIN_S = 0.6
# The crash sound, after which the box comes up, is an event sound: not the speech's.
AFTER_BOX_S = 0.5


def dbfs(value):
    return 20 * numpy.log10(max(value, 1e-9))


def read(path):
    with wave.open(path, "rb") as recording:
        if recording.getsampwidth() != 2 or recording.getnchannels() != 2:
            sys.exit(f"{path}: expected 16-bit stereo")
        rate = recording.getframerate()
        frames = numpy.frombuffer(recording.readframes(recording.getnframes()), dtype="<i2")
    return rate, frames.reshape(-1, 2).astype(numpy.float64) / 32768.0


def read_log(path):
    events = []
    with open(path, encoding="utf-8") as log:
        for line in log:
            at, what = line.rstrip("\n").split(" ", 1)
            events.append((float(at), what))
    return events


def stretches(events):
    """(start, end) of the game held still, of the game running, and of Orca speaking."""
    still, running, speaking = [], [], []
    started = paused = box = None
    for at, what in events:
        if at < 0 and not what.startswith("Orca: "):
            continue  # the games passed over before the scene
        if what == "key ctrl+n" and started is None:
            started = at
        elif what == "key p" and started is not None:
            if paused is None:
                paused = at
                running.append((started, at))
            else:
                still.append((paused, at))
                started = at
        elif what == "the 'Splat!' box is up":
            box = at
            running.append((started, at))
        elif what == "key Return" and box is not None:
            still.append((box + AFTER_BOX_S, at))
        elif what.startswith("Orca: "):
            speaking.append((at, at + SPEECH_MARGIN_S + SECONDS_PER_CHARACTER * len(what[6:])))
    return still, running, speaking


def inside(t0, t1, spans):
    return any(a <= t0 and t1 <= b for a, b in spans)


def overlaps(t0, t1, spans):
    return any(t0 < b and a < t1 for a, b in spans)


def main():
    rate, samples = read(sys.argv[1])
    events = read_log(sys.argv[2])
    show_blocks = "--blocks" in sys.argv[3:]
    size = int(rate * BLOCK_S)
    count = len(samples) // size
    still, running, speaking = stretches(events)
    kinds = {"speech": [], "cues": []}
    for index in range(count):
        block = samples[index * size:(index + 1) * size]
        rms = [dbfs(numpy.sqrt(numpy.mean(block[:, c] ** 2))) for c in (0, 1)]
        peak = [dbfs(numpy.max(numpy.abs(block[:, c]))) for c in (0, 1)]
        t0, t1 = index * BLOCK_S, (index + 1) * BLOCK_S
        kind = ""
        if inside(t0, t1, still):
            kind = "speech"
        elif inside(t0, t1, running) and not overlaps(t0, t1, speaking):
            kind = "cues"
        if kind and max(rms) > SOUNDING_DBFS:
            kinds[kind].append(rms + peak)
        if show_blocks:
            print(f"{t0:6.1f} {rms[0]:7.1f} {rms[1]:7.1f} {peak[0]:7.1f} {peak[1]:7.1f} {kind}")

    print(f"{count * BLOCK_S:.1f} s in {count} blocks of {BLOCK_S * 1000:.0f} ms; dBFS per "
          "block, left / right")
    summary = {}
    for kind, rows in kinds.items():
        if not rows:
            print(f"{kind}: no sounding block")
            continue
        rows = numpy.array(rows)
        summary[kind] = rows
        print(f"{kind}: {len(rows)} sounding blocks; RMS median "
              f"{numpy.median(rows[:, 0]):.1f} / {numpy.median(rows[:, 1]):.1f}, "
              f"90th percentile {numpy.percentile(rows[:, 0], 90):.1f} / "
              f"{numpy.percentile(rows[:, 1], 90):.1f}, loudest {rows[:, 0].max():.1f} / "
              f"{rows[:, 1].max():.1f}; peak loudest {rows[:, 2].max():.1f} / "
              f"{rows[:, 3].max():.1f}")
    if len(summary) < 2:
        print("FAIL: expected both speech and cues to be heard")
        return 1
    speech, cues = summary["speech"], summary["cues"]
    for channel, name in ((0, "left"), (1, "right")):
        if cues[:, channel].max() >= numpy.median(speech[:, channel]):
            print(f"FAIL: the cues' loudest block in the {name} channel "
                  f"({cues[:, channel].max():.1f} dBFS) reaches the speech's median "
                  f"({numpy.median(speech[:, channel]):.1f} dBFS)")
            return 1
    print("Speech and cues both heard; the cues' loudest blocks below the speech's median")
    return 0


if __name__ == "__main__":
    sys.exit(main())
