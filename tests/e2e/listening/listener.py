"""The listening bot: plays from the recorded sound alone.

It keeps the board in its head the way a blind player does: every board starts with the snake
on the start cell heading down, each tick moves it one cell, and the bot knows which turns it
asked for. The beacon's pan, pitch and timbre give the apple's place in the snake's own frame;
read against that picture, every beacon also tells whether a turn it asked for came in time.
Where the snake eats, the head stands on the apple, which ties the picture to the board again.
The danger buzz and the side tocks overrule the picture when they disagree with it."""
import os
import subprocess
import threading
from collections import Counter, deque

import numpy as np

from listening import cues, decoder, planner

RECORD_COMMAND = ["parec", "--device=rec.monitor", "--raw", "--format=s16le",
                  f"--rate={cues.RATE}", "--channels=2", "--latency-msec=5"]
DISTANCE_SPREAD = 0.7
PAN_SPREAD = 0.08
TIMBRE_COST = 6.0
DANGER_COST = 8.0
SIDE_COST = 4.0
# A pause between beacons this many ticks long or longer may be a message box: the crash's
# tick has no beacon, and the next tick comes a full interval after the box closes. After a
# crash was heard a shorter pause will do.
BOX_GAP_TICKS = 2.6
HEARD_BOX_GAP_TICKS = 2.25
# A picture that explains the beacons this badly is wrong.
LOST_COST = 20.0
# How fast the bot learns that its keys come late.
LATENESS_WEIGHT = 0.2
# The apple is abeam (level with the head) from this pan on: 1 ahead and 5 aside is 0.98.
ABEAM_PAN = 0.97
# Each beacon counts for less as newer ones come, so that one misheard fades.
APPLE_MEMORY = 0.85
# An event heard again from a later onset while its sound can still be playing is the same.
SAME_EVENT_SECONDS = {
    "apple": sum(seconds for _, seconds in cues.APPLE_NOTES),
    "level": sum(seconds for _, seconds in cues.LEVEL_NOTES),
    "game_over": sum(seconds for _, seconds in cues.GAME_OVER_NOTES),
    "crash": max(cues.CRASH_SECONDS, sum(seconds for _, seconds in cues.BITE_NOTES)),
}
# A beacon sooner than this many ticks after the last is the last one heard again.
SAME_BEACON_TICKS = 0.6
APPLES_PER_LEVEL = 25
START_GROWTH = 3
GROWTH_STEP = 2
START_LENGTH = 5

_COLUMNS, _ROWS = np.meshgrid(np.arange(planner.COLUMNS), np.arange(planner.ROWS), indexing="ij")
_INSIDE = ((_COLUMNS >= 1) & (_ROWS >= 1) & (_COLUMNS < planner.COLUMNS)
           & (_ROWS < planner.ROWS))


def _cost(hearing, ahead, right):
    """How badly the apple at (ahead, right) explains the beacon heard; works on arrays."""
    distance = np.abs(ahead) + np.abs(right)
    hypot = np.hypot(ahead, right)
    pan = np.where(hypot > 0, right / np.where(hypot > 0, hypot, 1), 0.0)
    behind = ahead < 0
    return (((distance - hearing.distance) / DISTANCE_SPREAD) ** 2
            + ((pan - hearing.pan) / PAN_SPREAD) ** 2
            + np.where(behind != hearing.behind, TIMBRE_COST, 0.0))


class ListeningBot:
    name = "listening"

    def __init__(self, keys, speed, reactive=False):
        self.keys = keys
        self.speed = speed
        self.reactive = reactive
        self.just_turned = False
        self.lateness = 0.0
        self.ready = threading.Event()
        self.listener = decoder.Listener()
        self.counts = Counter()
        self.new_game()

    # --- The picture of the board -------------------------------------------------------
    def new_game(self):
        self.level = 1
        self.growth = START_GROWTH
        self.apples_in_level = 0
        self.last_event = {}
        self.new_board()

    def new_board(self):
        self.head = planner.START
        self.heading = planner.START_HEADING
        self.trail = deque([planner.START])
        self.max_length = START_LENGTH
        self.apple_cost = np.zeros((planner.COLUMNS, planner.ROWS))
        self.pending = None  # (turn, beacons since it was sent)
        self.last_beacon = None
        self.heard_crash = None  # "crash" or "game_over" until the next beacon

    def interval(self):
        return cues.interval_ms(self.speed, self.level) / 1000

    def apple(self):
        """The likeliest cell of the apple, or None before a beacon was heard clearly."""
        if not self.apple_cost.any():
            return None
        cost = np.where(_INSIDE, self.apple_cost, np.inf)
        for cell in self.trail:
            if planner.inside(cell):
                cost[cell] = np.inf
        index = np.unravel_index(np.argmin(cost), cost.shape)
        return int(index[0]), int(index[1])

    def _apple_costs(self, hearing, head, heading):
        fx, fy = planner.STEPS[heading]
        rx, ry = planner.STEPS[(heading + 1) % 4]
        dx, dy = _COLUMNS - head[0], _ROWS - head[1]
        return _cost(hearing, dx * fx + dy * fy, dx * rx + dy * ry)

    def _paths(self, ticks):
        """Each way the last ticks may have gone: (cells entered, heading, turn came in)."""
        turn = self.pending[0] if self.pending else None
        options = []
        for turn_before in ([None] + list(range(ticks)) if turn is not None else [None]):
            head, heading, cells = self.head, self.heading, []
            for tick in range(ticks):
                if tick == turn_before:
                    heading = planner.turned(heading, turn)
                head = planner.step(head, heading)
                cells.append(head)
            options.append((cells, heading, turn_before is not None))
        return options

    def _advance(self, hearing, ticks, ate, gap):
        """Moves the picture on by the ticks the beacon followed, the likeliest way. After a
        gap as long as a message box makes, a picture that no longer explains the beacon
        means a crash went unheard: the board started afresh."""
        best = self._likeliest(hearing, ticks, ate)
        if gap and (best is None or best[0] > LOST_COST):
            self.counts["crashes_unheard"] += 1
            self.new_board()
            best = self._likeliest(hearing, 1, False)
        if best is None:
            self.counts["impossible_moves"] += 1
            return
        self._move(best, ate)

    def _likeliest(self, hearing, ticks, ate):
        had_apple = self.apple_cost.any()
        old_apple = self.apple() if had_apple else None
        best = None
        for cells, heading, turned in self._paths(ticks):
            if not all(planner.inside(cell) for cell in cells):
                continue
            cost = 0.0 if turned else 0.5  # a key sent after a beacon usually beats the tick
            if had_apple and not ate and hearing.clear:
                # The apple stays put: the way that lets one cell explain every beacon so far.
                joint = self.apple_cost + self._apple_costs(hearing, cells[-1], heading)
                cost += float(np.min(np.where(_INSIDE, joint, np.inf)))
            if ate and old_apple is not None and cells[-1] != old_apple:
                cost += 25.0
            # Walls and trail ahead as the buzz has them, and beside as the knocks have them.
            trail = set(self.trail) | set(cells[:-1])
            if self._first_blocked_ahead(cells[-1], heading, trail) != hearing.buzz_cells:
                cost += DANGER_COST
            cost += SIDE_COST * self._sides_unlike(hearing, cells[-1], heading, trail)
            if best is None or cost < best[0]:
                best = (cost, cells, heading, turned, old_apple)
        return best

    def _move(self, best, ate):
        _, cells, self.heading, turned, old_apple = best
        if ate and old_apple is not None and cells[-1] != old_apple:
            self.counts["meal_off_picture"] += 1
        for cell in cells:
            self.trail.appendleft(cell)
            while len(self.trail) > self.max_length + 1:
                self.trail.pop()
        self.head = cells[-1]
        if self.pending and self.pending[1] == 0:
            # How often a key misses the next tick: then the bot plans a move ahead.
            self.lateness += LATENESS_WEIGHT * ((0.0 if turned else 1.0) - self.lateness)
        if turned or (self.pending and self.pending[1] >= 1):
            self.pending = None
        elif self.pending:
            self.pending = (self.pending[0], self.pending[1] + 1)

    def _once(self, event, seconds):
        last = self.last_event.get(event)
        self.last_event[event] = seconds
        return last is None or seconds - last > SAME_EVENT_SECONDS[event]

    def hear(self, hearing):
        """Takes in one onset's hearing; returns the turn to make now."""
        events = hearing.events
        # A crash stops the game behind a message box, so it is believed only when the next
        # beacon comes after such a pause: a crash's noise can be misheard in a busy tick.
        if "game_over" in events and self._once("game_over", hearing.seconds):
            self.heard_crash = "game_over"
        elif "bite" in events or ("noise" in events and not hearing.beacon):
            if self._once("crash", hearing.seconds) and self.heard_crash is None:
                self.heard_crash = "crash"
        ate = "apple" in events and self._once("apple", hearing.seconds)
        level_up = False
        if ate:
            self.counts["apples_heard"] += 1
            self.apples_in_level += 1
            level_up = self.apples_in_level >= APPLES_PER_LEVEL
        if level_up:
            self.last_event["level"] = hearing.seconds
        elif "level" in events and self._once("level", hearing.seconds):
            level_up = True  # the last apple's notes went unheard
        if not hearing.beacon:
            return planner.STRAIGHT
        if (self.last_beacon is not None and not level_up
                and hearing.seconds - self.last_beacon < SAME_BEACON_TICKS * self.interval()):
            # The same beacon again, cut in two by a gap in the stream.
            self.counts["beacons_again"] += 1
            return planner.STRAIGHT
        self.counts["beacons"] += 1

        if level_up:
            # The level's last apple resets the board within the tick: the beacon after it
            # already hears the snake on the start cell.
            self.level += 1
            self.growth += GROWTH_STEP
            self.apples_in_level = 0
            self.new_board()
            self.last_beacon = hearing.seconds
            self.apple_cost += self._apple_costs(hearing, self.head, self.heading)
            # Before the board's first move a key would turn the snake along the top wall.
            return planner.STRAIGHT
        else:
            every = cues.beacon_every_ticks(cues.interval_ms(self.speed, self.level))
            gap = elapsed_after_box = False
            if self.last_beacon is None:
                ticks = every
            else:
                elapsed = (hearing.seconds - self.last_beacon) / self.interval()
                ticks = max(every, round(elapsed))
                gap = elapsed >= BOX_GAP_TICKS
                elapsed_after_box = elapsed >= HEARD_BOX_GAP_TICKS
            if elapsed_after_box and self.heard_crash:
                self.counts[self.heard_crash + "_heard"] += 1
                if self.heard_crash == "game_over":
                    self.new_game()
                else:
                    self.new_board()
                ticks, ate = every, False
            self.heard_crash = None
            self._advance(hearing, ticks, ate, gap)
            if ate:
                self.max_length += self.growth
                self.apple_cost[:] = 0
        self.last_beacon = hearing.seconds
        if hearing.clear:
            self.apple_cost *= APPLE_MEMORY
            self.apple_cost += self._apple_costs(hearing, self.head, self.heading)
        self._place_by_danger(hearing)
        return self.decide(hearing)

    def _place_by_danger(self, hearing):
        """A buzz with nothing of the trail ahead in the picture is a wall that far ahead:
        where the picture has the wall elsewhere, the picture has drifted along the heading."""
        if not hearing.buzz_cells:
            return
        trail = set(list(self.trail)[1:])
        cell, wall = self.head, None
        for cells in range(1, planner.COLUMNS):
            cell = planner.step(cell, self.heading)
            if cell in trail:
                return
            if not planner.inside(cell):
                wall = cells
                break
        # Only a short way: a buzz from a trail the picture lacks is no wall.
        if wall is None or wall == hearing.buzz_cells or abs(wall - hearing.buzz_cells) > 2:
            return
        self.counts["placed_by_wall"] += 1
        shift = wall - hearing.buzz_cells
        fx, fy = planner.STEPS[self.heading]
        self.trail = deque((x + fx * shift, y + fy * shift) for x, y in self.trail)
        self.head = self.trail[0]
        self.apple_cost[:] = 0

    def decide(self, hearing):
        if self.reactive:
            return self.react(hearing)
        if self.pending:
            return planner.STRAIGHT  # one key a tick; the game would drop a second
        blocked = set(list(self.trail)[1:])
        if hearing.buzz_cells:
            self.counts["buzzes"] += 1
            if self._first_blocked_ahead(self.head, self.heading, blocked) != hearing.buzz_cells:
                self.counts["buzz_off_picture"] += 1
            blocked.add(planner.absolute(self.head, self.heading, hearing.buzz_cells, 0))
            # The tocks tell the sides of the last cell before the danger.
            last = planner.absolute(self.head, self.heading, hearing.buzz_cells - 1, 0)
            for side, heard in ((planner.LEFT, hearing.blocked_left),
                                (planner.RIGHT, hearing.blocked_right)):
                if heard:
                    blocked.add(planner.step(last, planner.turned(self.heading, side)))
        turn = self._robust_turn(blocked, self.apple())
        if turn != planner.STRAIGHT:
            self.pending = (turn, 0)
        return turn

    def _robust_turn(self, blocked, apple):
        """The turn that is safe whether the key reaches the game before the next move or only
        after it (as it does on a busy machine), and otherwise the shortest way to the apple
        as likely as the bot has found each to be."""
        wanted = planner.room_wanted(len(self.trail))
        options = []
        for turn in (planner.STRAIGHT, planner.LEFT, planner.RIGHT):
            outcomes = []
            for late in (False, True):
                head, cells_blocked = self.head, blocked
                if late:
                    head = planner.step(head, self.heading)
                    if not planner.inside(head) or head in blocked:
                        outcomes.append(None)
                        continue
                    cells_blocked = blocked | {self.head}
                cell = planner.step(head, planner.turned(self.heading, turn))
                if not planner.inside(cell) or cell in cells_blocked:
                    outcomes.append(None)
                    continue
                distance, room = planner.search(cell, cells_blocked, apple, wanted)
                outcomes.append((room >= wanted, distance))
            now, later = outcomes
            lost_now = now is None or not now[0]
            lost_later = later is None or not later[0]
            if lost_now and lost_later:
                continue
            expected = sum(weight * (outcome[1] if outcome and outcome[1] is not None else 99)
                           for weight, outcome in ((1 - self.lateness, now),
                                                   (self.lateness, later)))
            options.append(((lost_now, lost_later) if self.lateness < 0.5
                            else (lost_later, lost_now), expected, turn != planner.STRAIGHT,
                            turn))
        if not options:
            return planner.choose_turn(self.head, self.heading, blocked, apple,
                                       len(self.trail))
        return min(options)[-1]

    def react(self, hearing):
        """Steering from this beacon and this tick's danger alone, in the snake's own frame:
        toward the apple's side once it is abeam or behind, away from a blocked cell ahead."""
        side = planner.RIGHT if hearing.pan >= 0 else planner.LEFT
        other = planner.LEFT if side == planner.RIGHT else planner.RIGHT
        blocked = {planner.LEFT: hearing.blocked_left, planner.RIGHT: hearing.blocked_right}
        turn = planner.STRAIGHT
        if hearing.buzz_cells == 1:
            turn = side if not blocked[side] or blocked[other] else other
        elif self.just_turned:
            pass  # the last turn may not have reached the game yet: a second would undo it
        elif hearing.behind or abs(hearing.pan) >= ABEAM_PAN:
            turn = side
        self.just_turned = turn != planner.STRAIGHT
        return turn

    @staticmethod
    def _sides_unlike(hearing, head, heading, blocked):
        """How many of the knocks heard (or not) beside the last cell before the danger this
        picture does not explain."""
        if hearing.buzz_cells not in cues.TOCK_DB_BY_CELLS:
            return 0
        last = planner.absolute(head, heading, hearing.buzz_cells - 1, 0)
        unlike = 0
        for side, heard in ((planner.LEFT, hearing.blocked_left),
                            (planner.RIGHT, hearing.blocked_right)):
            near = planner.step(last, planner.turned(heading, side))
            unlike += (not planner.inside(near) or near in blocked) != heard
        return unlike

    @staticmethod
    def _first_blocked_ahead(head, heading, blocked):
        cell = head
        for cells in range(1, 4):
            cell = planner.step(cell, heading)
            if not planner.inside(cell) or cell in blocked:
                return cells
        return 0

    # --- Listening --------------------------------------------------------------------
    def run(self, stop, keep=None):
        """Listens until stop is set; keep, a file open for writing bytes, gets the raw
        recording (16-bit stereo at the cues' rate) for a look afterwards."""
        recorder = subprocess.Popen(RECORD_COMMAND, stdout=subprocess.PIPE)
        try:
            descriptor = recorder.stdout.fileno()
            while not stop.is_set():
                data = os.read(descriptor, 4096)
                if not data:
                    break
                # The monitor streams silence too: the first bytes say the recording runs.
                self.ready.set()
                if keep is not None:
                    keep.write(data)
                for hearing in self.listener.feed(data):
                    self.keys.turn(self.hear(hearing))
        finally:
            recorder.terminate()
            recorder.wait()

    def figures(self):
        return {"heard": dict(self.counts)}
