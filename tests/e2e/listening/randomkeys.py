"""Random keys: a left or right turn, or none, about once a tick."""
import random

from listening import planner


class RandomBot:
    name = "random"

    def __init__(self, keys, interval, seed):
        self.keys = keys
        self.interval = interval
        self.random = random.Random(seed)

    def run(self, stop):
        while not stop.wait(self.interval):
            self.keys.turn(self.random.choice(
                [planner.STRAIGHT, planner.STRAIGHT, planner.LEFT, planner.RIGHT]))
