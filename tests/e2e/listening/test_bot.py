"""The listening bot against a stand-in for the game that makes the agreed cues, beside a bot
that knows the whole board: the bot's reasoning, apart from the real game's timing."""
import unittest

from listening import listener, simulation

SECONDS = 40


class SimulatedGameTest(unittest.TestCase):
    CASES = [("medium", 2), ("medium", 3), ("slow", 4)]

    def test_half_the_sighted_rate_and_a_life_at_most_per_ten_apples(self):
        for speed, seed in self.CASES:
            with self.subTest(speed=speed, seed=seed):
                bot = listener.ListeningBot(None, speed)
                heard = simulation.play(bot, simulation.SimulatedGame(speed, seed), SECONDS)
                seen = simulation.play_sighted(simulation.SimulatedGame(speed, seed), SECONDS)
                self.assertGreaterEqual(heard.apples, seen.apples / 2,
                                        f"sighted {seen.apples}, heard {dict(bot.counts)}")
                self.assertLessEqual(heard.lives_lost * 10, heard.apples)

    def test_the_picture_follows_the_snake(self):
        # Keys that come late and beacons every second tick: the bot's picture of the head
        # still matches the game's at almost every beacon.
        # Keys that never come and crashes that make no sound: the pause of the message box
        # still tells the bot that the board started afresh.
        for level, key_delay, crash_sounds in ((1, 0.010, True), (1, 0.100, True),
                                               (5, 0.010, True), (5, 0.060, True),
                                               (1, 99.0, False)):
            with self.subTest(level=level, key_delay=key_delay, crash_sounds=crash_sounds):
                game = simulation.SimulatedGame("medium", 5, crash_sounds)
                game.level = level
                bot = listener.ListeningBot(None, "medium")
                bot.level = level
                verdicts = []

                def observe(bot, hearing, tick_seconds):
                    if hearing.beacon:
                        _, head, heading = min(game.history,
                                               key=lambda entry: abs(entry[0] - tick_seconds))
                        verdicts.append((bot.head, bot.heading) == (head, heading))

                simulation.play(bot, game, 15, key_delay=key_delay, observe=observe)
                self.assertGreater(len(verdicts), 50)
                self.assertGreaterEqual(sum(verdicts) / len(verdicts), 0.95)


if __name__ == "__main__":
    unittest.main()
