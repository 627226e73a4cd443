"""sound-scene.py's ear against made-up recordings: how many sounds it hears and how long each
lasts, across the breaks a loaded machine puts in the stream."""
import importlib.machinery
import importlib.util
import os
import unittest

import numpy as np

_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sound-scene.py")
_loader = importlib.machinery.SourceFileLoader("sound_scene", _path)
scene = importlib.util.module_from_spec(importlib.util.spec_from_loader("sound_scene", _loader))
_loader.exec_module(scene)

RATE = scene.RATE


def samples(ms):
    return int(ms * RATE / 1000)


def crash_noise():
    """Band-passed noise gliding from 1600 to 120 Hz and fading away, as the game's crash."""
    count = samples(scene.CRASH_MS)
    noise = np.random.default_rng(7).uniform(-1, 1, count)
    out = np.zeros(count)
    low = band = 0.0
    for index in range(count):
        progress = index / count
        tuning = 2 * np.sin(np.pi * 1600 * (120 / 1600) ** progress / RATE)
        high = noise[index] - low - 0.5 * band
        band += tuning * high
        low += tuning * band
        out[index] = np.exp(-4 * progress) * band
    out *= 10 ** (-12 / 20) / np.abs(out).max()
    return np.stack([out, out], axis=1)


def beacon(right=True):
    """A 50 ms tone at -18 dBFS, all in one ear."""
    t = np.arange(samples(50)) / RATE
    tone = 10 ** (-18 / 20) * np.sin(2 * np.pi * 900 * t)
    silent = np.zeros_like(tone)
    return np.stack([silent, tone] if right else [tone, silent], axis=1)


def track(*parts):
    """Sounds and silences (in ms) one after another, between 100 ms of silence."""
    pieces = [np.zeros((samples(100), 2))]
    for part in parts:
        pieces.append(np.zeros((samples(part), 2)) if np.isscalar(part) else part)
    pieces.append(np.zeros((samples(100), 2)))
    return np.concatenate(pieces)


def broken(sound, at_ms, gap_ms, lost_ms=0):
    """The sound with the stream broken at at_ms: gap_ms of silence put in, lost_ms dropped."""
    cut = samples(at_ms)
    return sound[:cut], gap_ms, sound[cut + samples(lost_ms):]


class SoundsTest(unittest.TestCase):
    def lengths(self, audio):
        return [round((end - start) * 1000 / RATE) for start, end in scene.sounds(audio)]

    def test_sounds_and_their_lengths(self):
        crash = crash_noise()
        # (what, the track, lengths heard in ms, how near)
        cases = [
            ("the crash whole", track(crash), [250], 15),
            ("the crash broken by 10 ms", track(*broken(crash, 135, 10)), [260], 15),
            ("the crash broken by 30 ms", track(*broken(crash, 135, 30)), [280], 15),
            ("the crash with 45 ms lost", track(*broken(crash, 135, 0, 45)), [205], 15),
            ("the crash broken by 45 ms: two sounds", track(*broken(crash, 135, 45)),
             [135, 115], 15),
            ("two ticks' beacons", track(beacon(), 120, beacon(False)), [50, 50], 2),
            ("a beacon broken by 5 ms", track(*broken(beacon(), 20, 5)), [55], 2),
            ("silence", track(500), [], 0),
        ]
        for what, audio, expected, near in cases:
            with self.subTest(what):
                heard = self.lengths(audio)
                self.assertEqual(len(heard), len(expected), heard)
                for length, wanted in zip(heard, expected):
                    self.assertLessEqual(abs(length - wanted), near, heard)

    def test_the_crash_is_told_by_how_long_it_sounds(self):
        def sounding(audio):
            (start, end), = scene.sounds(audio)
            return scene.sounding_ms(audio, start, end)

        def within(ms):
            return abs(ms - scene.CRASH_MS) <= scene.CRASH_MS * scene.CRASH_TOLERANCE

        crash = crash_noise()
        # A stream that stutters: 20 ms of silence every 30 ms stretches it to about 400 ms.
        stutter = []
        for at in range(0, 250, 30):
            stutter += [crash[samples(at) : samples(at + 30)], 20]
        for what, audio in (("whole", track(crash)), ("broken", track(*broken(crash, 135, 25))),
                            ("stuttering", track(*stutter))):
            with self.subTest(what):
                self.assertTrue(within(sounding(audio)), sounding(audio))
        for wrong_ms in (120, 400):
            with self.subTest(wrong_ms=wrong_ms):
                stretched = np.repeat(crash, 1000, axis=0)[:: round(250 * 1000 / wrong_ms)]
                self.assertFalse(within(sounding(track(stretched))))


if __name__ == "__main__":
    unittest.main()
