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
FRAME = RATE // 200  # 5 ms
DANGER_HZ = 150
TICK_MS = 170


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def load(path):
    samples = np.fromfile(path, dtype="<i2").astype(np.float64) / 32768.0
    return samples[: len(samples) // 2 * 2].reshape(-1, 2)


def bursts(audio, floor_db=-60.0):
    """(start, end) sample ranges where either channel sounds, gaps under 10 ms bridged."""
    frames = len(audio) // FRAME
    power = (audio[: frames * FRAME] ** 2).reshape(frames, FRAME, 2).mean(axis=(1, 2))
    loud = power > 10 ** (floor_db / 10)
    found = []
    start = None
    quiet = 0
    for index, on in enumerate(loud):
        if on:
            if start is None:
                start = index
            quiet = 0
        elif start is not None:
            quiet += 1
            if quiet > 2:
                found.append((start * FRAME, (index - quiet + 1) * FRAME))
                start = None
    if start is not None:
        found.append((start * FRAME, frames * FRAME))
    return found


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
    found = bursts(scene)
    durations = [(end - start) * 1000 / RATE for start, end in found]
    print(f"{len(found)} sounds in {len(scene) / RATE:.2f} s of scene, lasting (ms): "
          + " ".join(f"{d:.0f}" for d in durations))

    # The crash: the one long sound, after every beacon.
    crash_index = int(np.argmax(durations))
    if durations[crash_index] < 180:
        fail(f"expected the wall crash's long noise, longest sound {durations[crash_index]:.0f} ms")
    # Walking back from the crash, the beacons of this game: one a tick, 170 ms apart at Slow.
    # Earlier sounds belong to the game New Game replaced.
    beacons = []
    for start, end in reversed(found[:crash_index]):
        if beacons and abs((beacons[0][0] - start) * 1000 / RATE - TICK_MS) > 40:
            break
        beacons.insert(0, (start, end))
    if len(beacons) < 16:
        fail(f"expected a beacon a tick on the way down to the wall, heard {len(beacons)} in a row")
    # The last are the beacons of the rows before the wall, the last three with the danger buzz
    # over them (three, two and one cells from it).
    beacons = beacons[-LAST_ROW:]
    rows = list(range(LAST_ROW - len(beacons) + 1, LAST_ROW + 1))

    # Danger: strong 150 Hz in the last three, rising; none in the beacons before.
    shares = [band_share(scene[start:end], DANGER_HZ) for start, end in beacons]
    print("150 Hz share by row: " + " ".join(f"{row}:{share:.2f}" for row, share in
                                             zip(rows, shares)))
    warned = shares[-3:]
    if not all(share > 0.05 for share in warned):
        fail(f"expected the danger buzz three, two and one cells before the wall: {warned}")
    if max(shares[:-3]) > 0.01:
        fail(f"expected no buzz while the wall was far: {max(shares[:-3]):.3f}")
    levels = [float((scene[start:end] ** 2).sum()) * share
              for (start, end), share in zip(beacons[-3:], warned)]
    if not levels[0] < levels[1] < levels[2]:
        fail(f"expected the buzz louder as the wall comes nearer: {levels}")

    # Pan: going down, an apple on the screen's right is on the snake's left.
    quiet = [(row, scene[start:end]) for row, (start, end) in zip(rows, beacons)][:-3]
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

    # Pitch: nearer is higher, so the beacons' pitch falls as the Manhattan distance grows.
    pitches = [peak_hz(segment) for _, segment in quiet]
    distances = [abs(apple_column - START_COLUMN) + abs(apple_row - row) for row, _ in quiet]
    print("beacon Hz by distance: " + " ".join(f"{d}:{p:.0f}" for d, p in zip(distances, pitches)))
    for (d1, p1), (d2, p2) in zip(zip(distances, pitches), zip(distances[1:], pitches[1:])):
        if d1 != d2 and (d2 < d1) != (p2 > p1):
            fail(f"expected a higher beacon when nearer: {d1} cells {p1:.0f} Hz, "
                 f"{d2} cells {p2:.0f} Hz")
    for distance, pitch in zip(distances, pitches):
        wanted = 1600 * 2 ** (-2 * (distance - 1) / 72)
        if abs(pitch - wanted) > wanted * 0.02:
            fail(f"expected {wanted:.0f} Hz at {distance} cells, heard {pitch:.0f} Hz")

    # Behind the head the beacon takes its rough timbre: odd harmonics at a third and a fifth.
    for (row, segment), pitch in zip(quiet, pitches):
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
