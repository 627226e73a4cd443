"""The arrow keys, sent through the X server's test extension: the same events xdotool sends,
without starting a process for each (which costs more than a tick on a busy machine)."""
from Xlib import X, XK
from Xlib.ext import xtest

from listening import planner


class ArrowKeys:
    def __init__(self, display):
        self.display = display
        self.codes = {planner.LEFT: display.keysym_to_keycode(XK.string_to_keysym("Left")),
                      planner.RIGHT: display.keysym_to_keycode(XK.string_to_keysym("Right"))}
        self.sent = {planner.LEFT: 0, planner.RIGHT: 0}

    def turn(self, turn):
        if turn == planner.STRAIGHT:
            return
        code = self.codes[turn]
        xtest.fake_input(self.display, X.KeyPress, code)
        xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()
        self.sent[turn] += 1
