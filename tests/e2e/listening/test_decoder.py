"""The decoder against cues made from their description: each case mixes what one tick sounds
like and checks what is heard of it."""
import unittest

from listening import cues, decoder, synth


def hear(*sounds, start=0.01):
    track = synth.mix(0.2, *[(start, sound) for sound in sounds])
    listener = decoder.Listener()
    heard = listener.feed(synth.to_s16(track))
    assert len(heard) == 1, f"expected one onset, got {len(heard)}"
    return heard[0]


class BeaconTest(unittest.TestCase):
    # (ahead, right): the apple's place in the snake's own frame.
    PLACES = [(5, 0), (0, 7), (0, -7), (3, 4), (-3, 4), (-6, 0), (1, 0), (-1, -1), (24, -49),
              (-24, 49), (10, -2), (2, 30)]

    def test_pan_distance_and_timbre(self):
        for ahead, right in self.PLACES:
            with self.subTest(ahead=ahead, right=right):
                heard = hear(synth.beacon(ahead, right))
                self.assertTrue(heard.beacon)
                self.assertAlmostEqual(heard.distance, abs(ahead) + abs(right), delta=0.3)
                self.assertAlmostEqual(heard.pan, cues.pan_of(ahead, right), delta=0.03)
                self.assertEqual(heard.behind, ahead < 0)

    def test_beacon_under_the_loudest_buzz_and_both_tocks(self):
        for ahead, right in self.PLACES:
            with self.subTest(ahead=ahead, right=right):
                heard = hear(synth.beacon(ahead, right), synth.buzz(1), synth.tock("left"),
                             synth.tock("right"))
                self.assertAlmostEqual(heard.distance, abs(ahead) + abs(right), delta=0.5)
                self.assertAlmostEqual(heard.pan, cues.pan_of(ahead, right), delta=0.05)
                self.assertEqual(heard.behind, ahead < 0)
                self.assertEqual((heard.buzz_cells, heard.blocked_left, heard.blocked_right),
                                 (1, True, True))

    def test_beacon_beside_the_buzz_keeps_its_timbre(self):
        # 31 cells away the beacon sounds at 898 Hz, where a sawtooth at 150 Hz would have its
        # sixth harmonic: the buzz keeps below the beacon's band, so all of it is heard.
        for ahead, right in ((20, 11), (-20, -11), (11, -20)):
            with self.subTest(ahead=ahead, right=right):
                heard = hear(synth.beacon(ahead, right), synth.buzz(1))
                self.assertTrue(heard.clear)
                self.assertEqual(heard.behind, ahead < 0)
                self.assertAlmostEqual(heard.distance, 31, delta=0.7)
                self.assertAlmostEqual(heard.pan, cues.pan_of(ahead, right), delta=0.05)

    def test_silence_and_a_click_hold_no_beacon(self):
        listener = decoder.Listener()
        self.assertEqual(listener.feed(synth.to_s16(synth.mix(0.2))), [])
        # The click's band as agreed, and wider, reaching well into the beacon's.
        for side, band in (("left", cues.CLICK_BAND_HZ), ("right", cues.CLICK_BAND_HZ),
                           ("left", (800.0, 3200.0))):
            with self.subTest(side=side, band=band):
                heard = hear(synth.click(side, band=band))
                self.assertFalse(heard.beacon)
                self.assertEqual((heard.buzz_cells, heard.events), (0, set()))


class DangerTest(unittest.TestCase):
    def test_cells_ahead_and_blocked_sides(self):
        cases = [  # cells ahead, tocks, expected (cells, left, right)
            (1, [], (1, False, False)),
            (1, ["left"], (1, True, False)),
            (1, ["right"], (1, False, True)),
            (1, ["left", "right"], (1, True, True)),
            (2, [], (2, False, False)),
            (2, ["left"], (2, True, False)),
            (2, ["left", "right"], (2, True, True)),
            (3, [], (3, False, False)),
        ]
        for cells, sides, expected in cases:
            with self.subTest(cells=cells, sides=sides):
                heard = hear(synth.beacon(4, -3), synth.buzz(cells),
                             *[synth.tock(side, cells) for side in sides])
                self.assertEqual((heard.buzz_cells, heard.blocked_left, heard.blocked_right),
                                 expected)
                self.assertAlmostEqual(heard.pan, cues.pan_of(4, -3), delta=0.05)

    def test_no_buzz_when_clear(self):
        heard = hear(synth.beacon(-2, 9))
        self.assertEqual((heard.buzz_cells, heard.blocked_left, heard.blocked_right),
                         (0, False, False))


class EventTest(unittest.TestCase):
    def test_events_over_a_beacon(self):
        cases = [
            (synth.notes(cues.APPLE_NOTES), {"apple"}),
            (synth.notes(cues.BITE_NOTES), {"bite"}),
            (synth.notes(cues.LEVEL_NOTES), {"level"}),
            (synth.notes(cues.GAME_OVER_NOTES), {"game_over"}),
            (synth.crash(), {"noise"}),
        ]
        for sound, expected in cases:
            with self.subTest(expected=expected):
                self.assertEqual(hear(sound, synth.beacon(0, 12)).events, expected)

    def test_a_plain_tick_has_no_event(self):
        self.assertEqual(hear(synth.beacon(7, 7), synth.buzz(2)).events, set())


class StreamTest(unittest.TestCase):
    def test_each_tick_heard_once_at_its_time_whatever_the_chunks(self):
        interval = 0.12
        places = [(6, 2), (5, 2), (4, 2), (0, -3)]
        track = synth.mix(0.6, *[(0.02 + i * interval, synth.beacon(*place))
                                 for i, place in enumerate(places)])
        data = synth.to_s16(track)
        for chunk in (4, 1001, 4800):  # bytes: one frame, cut frames, 25 ms
            with self.subTest(chunk=chunk):
                listener = decoder.Listener()
                heard = []
                for first in range(0, len(data), chunk):
                    heard += listener.feed(data[first : first + chunk])
                self.assertEqual(len(heard), len(places))
                for i, (hearing, (ahead, right)) in enumerate(zip(heard, places)):
                    self.assertAlmostEqual(hearing.seconds, 0.02 + i * interval, delta=0.004)
                    self.assertAlmostEqual(hearing.distance, abs(ahead) + abs(right), delta=0.3)


class DropoutTest(unittest.TestCase):
    def test_a_beacon_the_stream_cut_into_pieces_is_one_beacon(self):
        # A busy machine drops a few milliseconds of the stream within a sound, as zeros.
        for ahead, right in ((6, 2), (-9, -4)):
            with self.subTest(ahead=ahead, right=right):
                track = synth.mix(0.2, (0.02, synth.beacon(ahead, right)))
                for start in (0.028, 0.040, 0.052):
                    track[int(start * cues.RATE) : int((start + 0.006) * cues.RATE)] = 0
                heard = decoder.Listener().feed(synth.to_s16(track))
                self.assertEqual(len(heard), 1)
                self.assertAlmostEqual(heard[0].distance, abs(ahead) + abs(right), delta=0.3)
                self.assertAlmostEqual(heard[0].pan, cues.pan_of(ahead, right), delta=0.03)
                self.assertEqual(heard[0].behind, ahead < 0)


if __name__ == "__main__":
    unittest.main()
