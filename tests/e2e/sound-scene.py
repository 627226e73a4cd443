#!/usr/bin/python3
"""Reads what a sound server's null sink recorded while the game played a scripted scene, and
checks it against what the screen showed: the apple's side in the louder channel, a higher beacon
as the head nears the apple, the danger buzz before the crash, and silence with Sound unchecked.

Usage: sound-scene.py SCENE.raw SILENCE.raw APPLE_COLUMN APPLE_ROW
The recordings are raw 16-bit little-endian stereo at 48 kHz. The scene starts at New Game at Slow
(every tick sounds a beacon) with the snake heading straight down column 25 from row 0, untouched
until it runs into the bottom wall after row 24.
"""
import sys

import numpy as np

RATE = 48000
START_COLUMN = 25
LAST_ROW = 24
FRAME = RATE // 1000  # 1 ms
# Silence within one sound that a listener would not hear as two: a loaded machine may drop a
# few periods of the stream in the middle of a cue, while the cues of two ticks lie 120 ms apart.
BRIDGED_GAP_MS = 30
DANGER_HZ = 150
# The wall crash's noise, and how far its measured length may stray: its tail fades towards the
# floor, and a stream that breaks within it can add a bridged gap or lose a period.
CRASH_MS = 250
CRASH_TOLERANCE = 0.2
TICK_MS = 170


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def load(path):
    samples = np.fromfile(path, dtype="<i2").astype(np.float64) / 32768.0
    return samples[: len(samples) // 2 * 2].reshape(-1, 2)


def sounds(audio, floor_db=-70.0):
    """(start, end) sample ranges of the sounds as a listener hears them: a sound starts where
    either channel rises above the floor and lasts to where it last sounds before a silence
    longer than BRIDGED_GAP_MS. The floor lies low enough for the crash's fading tail, on a
    null sink that adds no noise of its own."""
    frames = len(audio) // FRAME
    power = (audio[: frames * FRAME] ** 2).reshape(frames, FRAME, 2).mean(axis=1).max(axis=1)
    loud = np.flatnonzero(power > 10 ** (floor_db / 10))
    if not len(loud):
        return []
    breaks = np.flatnonzero(np.diff(loud) - 1 > BRIDGED_GAP_MS)
    starts = np.concatenate([[loud[0]], loud[breaks + 1]])
    ends = np.concatenate([loud[breaks], [loud[-1]]]) + 1
    return [(int(start) * FRAME, int(end) * FRAME) for start, end in zip(starts, ends)]


def sounding_ms(audio, start, end, floor_db=-70.0):
    """How long a sound sounds between start and end, its bridged silences left out: a stream
    that stutters stretches the sound but not what is heard of it."""
    frames = (end - start) // FRAME
    power = (audio[start : start + frames * FRAME] ** 2).reshape(frames, FRAME, 2).mean(axis=1)
    return int((power.max(axis=1) > 10 ** (floor_db / 10)).sum()) * FRAME * 1000 / RATE


def spectrum(segment):
    mono = segment[:, 0] + segment[:, 1]
    windowed = mono * np.hanning(len(mono))
    size = 1 << 17
    magnitudes = np.abs(np.fft.rfft(windowed, size))
    return np.fft.rfftfreq(size, 1 / RATE), magnitudes


def peak_hz(segment, low=300.0, high=2000.0):
    freqs, magnitudes = spectrum(segment)
    band = (freqs >= low) & (freqs <= high)
    return float(freqs[band][np.argmax(magnitudes[band])])


def band_share(segment, centre, width=15.0):
    """How much of the segment's energy lies within `width` Hz of `centre`."""
    freqs, magnitudes = spectrum(segment)
    energy = magnitudes ** 2
    near = np.abs(freqs - centre) <= width
    return float(energy[near].sum() / max(energy.sum(), 1e-30))


def channel_db(segment):
    left = float((segment[:, 0] ** 2).sum())
    right = float((segment[:, 1] ** 2).sum())
    return 10 * np.log10(max(left, 1e-30) / max(right, 1e-30))


def main():
    scene = load(sys.argv[1])
    silence = load(sys.argv[2])
    apple_column = int(sys.argv[3])
    apple_row = int(sys.argv[4])
    found = sounds(scene)
    durations = [(end - start) * 1000 / RATE for start, end in found]
    print(f"{len(found)} sounds in {len(scene) / RATE:.2f} s of scene, lasting (ms): "
          + " ".join(f"{d:.0f}" for d in durations))

    # The crash: the one long sound, after every beacon.
    crash_index = int(np.argmax(durations))
    crash_ms = sounding_ms(scene, *found[crash_index])
    if abs(crash_ms - CRASH_MS) > CRASH_MS * CRASH_TOLERANCE:
        fail(f"expected the wall crash's noise of {CRASH_MS} ms, longest sound "
             f"{durations[crash_index]:.0f} ms sounding for {crash_ms:.0f} ms")
    # Each beacon by its tick: the crash sounds on the tick after row 24's, and ticks come every
    # 170 ms at Slow, so a sound's distance from the crash says its row. Sounds of the game New
    # Game replaced lie further back. A loaded machine may run a cue late into the next one; such
    # a sound is kept for the buzz but not read for its pitch, side or timbre.
    crash_start = found[crash_index][0]
    by_row = {}
    for start, end in found[:crash_index]:
        ticks_before = round((crash_start - start) * 1000 / RATE / TICK_MS)
        row = LAST_ROW + 1 - ticks_before
        if 1 <= row <= LAST_ROW and row not in by_row:
            by_row[row] = (start, end)
    if any(row not in by_row for row in range(LAST_ROW - 2, LAST_ROW + 1)):
        fail(f"expected a sound on each of the three ticks before the crash: {sorted(by_row)}")
    rows = sorted(by_row)
    beacons = [by_row[row] for row in rows]

    # Danger: strong 150 Hz in the last three, rising; none in the beacons before.
    shares = [band_share(scene[start:end], DANGER_HZ) for start, end in beacons]
    print("150 Hz share by row: " + " ".join(f"{row}:{share:.2f}" for row, share in
                                             zip(rows, shares)))
    warned = [share for row, share in zip(rows, shares) if row > LAST_ROW - 3]
    if not all(share > 0.05 for share in warned):
        fail(f"expected the danger buzz three, two and one cells before the wall: {warned}")
    far = [share for row, share in zip(rows, shares) if row <= LAST_ROW - 3]
    if max(far) > 0.01:
        fail(f"expected no buzz while the wall was far: {max(far):.3f}")
    levels = [float((scene[start:end] ** 2).sum()) * share
              for (start, end), share in zip(beacons[-3:], warned)]
    if not levels[0] < levels[1] < levels[2]:
        fail(f"expected the buzz louder as the wall comes nearer: {levels}")

    # Pan: going down, an apple on the screen's right is on the snake's left.
    # A clean beacon is whole: its 50 ms and the ends of its fades, not run into another cue,
    # nor a scrap the stream cut off, too short for a listener to hear its pitch.
    clean_ms = (20, 53)
    quiet = [(row, scene[start:end]) for row, (start, end) in zip(rows, beacons)
             if row <= LAST_ROW - 3 and clean_ms[0] <= (end - start) * 1000 / RATE <= clean_ms[1]]
    if len(quiet) < 12:
        fail(f"expected at least 12 clean beacons before the danger, heard {len(quiet)}")
    sides = [channel_db(segment) for _, segment in quiet]
    expected = 1 if apple_column > START_COLUMN else -1
    print(f"apple at column {apple_column} row {apple_row}; left minus right (dB) by row: "
          + " ".join(f"{row}:{side:+.1f}" for (row, _), side in zip(quiet, sides)))
    if not all(side * expected > 0 for side in sides):
        fail("expected every beacon louder on the apple's side "
             f"({'left' if expected > 0 else 'right'})")
    level_row = [side for (row, _), side in zip(quiet, sides) if row == apple_row]
    if level_row and abs(level_row[0]) < 20:
        fail(f"expected the beacon fully to one side level with the apple: {level_row[0]:+.1f}")

    # Pitch: nearer is higher. A tick late on a loaded machine can put a beacon a row out by its
    # timing, so each is read as the row next to its estimate whose distance fits its pitch best,
    # in order; the pitch must then fit that distance within 2 % and fall as the distance grows.
    def wanted_hz(row):
        return 1600 * 2 ** (-2 * (abs(apple_column - START_COLUMN) + abs(apple_row - row) - 1) / 72)

    pitches = [peak_hz(segment) for _, segment in quiet]
    placed = []
    previous = 0
    for (estimate, segment), pitch in zip(quiet, pitches):
        candidates = [row for row in (estimate - 1, estimate, estimate + 1)
                      if previous < row <= LAST_ROW - 3]
        if not candidates:
            fail(f"expected the beacons in order of their ticks, row {estimate} out of place")
        row = min(candidates, key=lambda r: abs(np.log(pitch / wanted_hz(r))))
        placed.append((row, segment, pitch))
        previous = row
    quiet = [(row, segment) for row, segment, _ in placed]
    distances = [abs(apple_column - START_COLUMN) + abs(apple_row - row) for row, _, _ in placed]
    print("beacon Hz by distance: " + " ".join(f"{d}:{p:.0f}" for d, p in zip(distances, pitches)))
    pairs = list(zip(distances, pitches))
    for (d1, p1), (d2, p2) in zip(pairs, pairs[1:]):
        if d1 != d2 and (d2 < d1) != (p2 > p1):
            fail(f"expected a higher beacon when nearer: {d1} cells {p1:.0f} Hz, "
                 f"{d2} cells {p2:.0f} Hz")
    for (row, _, pitch), distance in zip(placed, distances):
        if abs(pitch - wanted_hz(row)) > wanted_hz(row) * 0.02:
            fail(f"expected {wanted_hz(row):.0f} Hz at {distance} cells, heard {pitch:.0f} Hz")

    # Behind the head the beacon takes its rough timbre: odd harmonics at a third and a fifth.
    # The rows either side of the change are left out: a tick late on a loaded machine can put a
    # beacon a row out by its timing.
    for (row, segment), pitch in zip(quiet, pitches):
        if abs(row - apple_row - 0.5) < 1:
            continue
        third = band_share(segment, 3 * pitch, 20)
        if (row > apple_row) != (third > 0.02):
            fail(f"expected the third harmonic exactly when the apple is behind: row {row}, "
                 f"apple row {apple_row}, share {third:.3f}")

    peak = float(np.abs(silence).max()) if len(silence) else 0.0
    print(f"Sound unchecked: peak {peak:.6f} over {len(silence) / RATE:.2f} s")
    if len(silence) < RATE:
        fail("expected at least a second recorded with Sound unchecked")
    if peak > 10 ** (-80 / 20):
        fail(f"expected silence with Sound unchecked, peak {20 * np.log10(peak):.1f} dBFS")
    print("PASS: the apple's side, its distance, the wall ahead and Sound off all heard as meant")


if __name__ == "__main__":
    main()
