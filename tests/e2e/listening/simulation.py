"""A stand-in for the game, for trying the listening bot without it: the rules of the board,
the cues each tick makes as the game is to make them, and a clock on which the sound reaches
the bot late and its keys reach the game late, as on a real machine."""
import random

import numpy as np

from listening import cues, planner, synth


class SimulatedGame:
    def __init__(self, speed, seed, crash_sounds=True):
        self.speed = speed
        self.crash_sounds = crash_sounds
        self.random = random.Random(seed)
        self.level = 1
        self.growth = 3
        self.apples = 0
        self.apples_in_level = 0
        self.lives_lost = 0
        self.ticks_on_board = 0
        self.history = []
        self.reset()

    def reset(self):
        self.head = planner.START
        self.heading = planner.START_HEADING
        self.trail = [planner.START]
        self.max_length = 5
        self.key_taken = False
        self.ticks_on_board = 0
        self.place_apple()

    def place_apple(self):
        while True:
            cell = (self.random.randint(1, 50), self.random.randint(1, 24))
            if cell not in self.trail:
                self.apple = cell
                return

    def interval(self):
        return cues.interval_ms(self.speed, self.level) / 1000

    def turn(self, turn):
        if turn != planner.STRAIGHT and not self.key_taken:
            self.heading = planner.turned(self.heading, turn)
            self.key_taken = True

    def tick(self):
        """One move; returns the sounds it makes and whether a message box stops the game."""
        self.head = planner.step(self.head, self.heading)
        self.trail.insert(0, self.head)
        # The slot just past the body still holds the cell the tail left: a bite too.
        body = self.trail[1 : self.max_length + 1]
        self.trail = self.trail[: self.max_length + 1]
        self.key_taken = False
        self.ticks_on_board += 1
        if self.head in body:
            self.lives_lost += 1
            self.reset()
            return [synth.notes(cues.BITE_NOTES)] if self.crash_sounds else [], True
        if not planner.inside(self.head):
            self.lives_lost += 1
            self.reset()
            return [synth.crash()] if self.crash_sounds else [], True
        sounds = []
        if self.head == self.apple:
            self.apples += 1
            self.apples_in_level += 1
            self.max_length += self.growth
            sounds.append(synth.notes(cues.APPLE_NOTES))
            self.place_apple()
            if self.apples_in_level >= 25:
                self.apples_in_level = 0
                self.level += 1
                self.growth += 2
                sounds.append(synth.notes(cues.LEVEL_NOTES))
                self.reset()
                self.ticks_on_board = 0
        return sounds + self.cues(), False

    def cues(self):
        every = cues.beacon_every_ticks(cues.interval_ms(self.speed, self.level))
        sounds = []
        if self.ticks_on_board % every == 0:
            sounds.append(synth.beacon(*planner.relative(self.head, self.heading, self.apple)))
        blocked = set(self.trail[1:])
        cell = self.head
        for cells in range(1, 4):
            cell = planner.step(cell, self.heading)
            if not planner.inside(cell) or cell in blocked:
                sounds.append(synth.buzz(cells))
                if cells in cues.TOCK_DB_BY_CELLS:
                    last = planner.absolute(self.head, self.heading, cells - 1, 0)
                    for side, name in ((planner.LEFT, "left"), (planner.RIGHT, "right")):
                        near = planner.step(last, planner.turned(self.heading, side))
                        if not planner.inside(near) or near in blocked:
                            sounds.append(synth.tock(name, cells))
                break
        return sounds


def play(bot, game, seconds, sound_delay=0.030, key_delay=0.010, box_seconds=0.3,
         observe=None):
    """Runs the bot against the game for that long; the bot's hear() gives its turns. The
    game's history holds (time of the tick, head, heading) for each tick."""
    step = 0.005
    track = np.zeros((int((seconds + 1) * cues.RATE), 2))
    fed = 0
    keys = []  # (time the game gets it, turn)
    now, next_tick = 0.0, game.interval()
    while now < seconds:
        now += step
        while next_tick <= now:
            for arrival, turn in [k for k in keys if k[0] <= next_tick]:
                game.turn(turn)
            keys = [k for k in keys if k[0] > next_tick]
            sounds, box = game.tick()
            game.history.append((next_tick, game.head, game.heading))
            first = int((next_tick + sound_delay) * cues.RATE)
            for sound in sounds:
                end = min(len(track), first + len(sound))
                track[first:end] += sound[: end - first]
            next_tick += game.interval() + (box_seconds if box else 0.0)
        upto = min(len(track), int(now * cues.RATE))
        for hearing in bot.listener.feed(synth.to_s16(track[fed:upto])):
            keys.append((now + key_delay, bot.hear(hearing)))
            if observe:
                observe(bot, hearing, hearing.seconds - sound_delay)
        fed = upto
    return game


def play_sighted(game, seconds):
    """The same game played with the whole board known at every tick, keys always in time."""
    ticks = 0.0
    while ticks < seconds:
        blocked = set(game.trail[1:])
        game.turn(planner.choose_turn(game.head, game.heading, blocked, game.apple,
                                      len(game.trail)))
        _, box = game.tick()
        ticks += game.interval() + (0.3 if box else 0.0)
    return game


def series(seconds, seeds):
    """The listening bot and the all-knowing bot on the stand-in, as runs figures.py reads."""
    # Imported here: the bot's module imports nothing of this one, and the tests need neither.
    from listening.listener import ListeningBot

    runs = []
    for speed in ("slow", "medium"):
        for seed in seeds:
            bot = ListeningBot(None, speed)
            for name, game in (("listening", play(bot, SimulatedGame(speed, seed), seconds)),
                               ("sighted", play_sighted(SimulatedGame(speed, seed), seconds))):
                runs.append({"bot": name, "speed": speed, "seconds": seconds,
                             "games": [{"apples": game.apples, "lives_lost": game.lives_lost,
                                        "score": 0, "finished": False}]})
    return runs


if __name__ == "__main__":
    import json
    import sys

    for run in series(float(sys.argv[1]), [int(seed) for seed in sys.argv[2:]]):
        print(json.dumps(run))
