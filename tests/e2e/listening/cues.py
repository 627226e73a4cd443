"""The game's sound cues as agreed with the game: what each sounds like and what it means.

Levels are peak levels in dBFS; times in seconds; frequencies in hertz."""
import math

RATE = 48000

# Beacon: where the apple is, relative to the snake's head and heading.
BEACON_SECONDS = 0.050
BEACON_FADE_SECONDS = 0.005
BEACON_DB = -18.0
BEACON_NEAR_HZ = 1600.0
BEACON_FAR_HZ = 400.0
MAX_DISTANCE = 73
BEHIND_HARMONICS = ((3, 1 / 3), (5, 1 / 5))
# Below this timer interval the beacon sounds every second tick only.
EVERY_TICK_MIN_INTERVAL_MS = 100

# Danger: the first blocked cell straight ahead, k cells away.
BUZZ_HZ = 150.0
# The buzz is a sawtooth with its harmonics up to here only: the beacon's band stays clear.
BUZZ_TOP_HZ = 350.0
BUZZ_SECONDS = 0.080
BUZZ_DB_BY_CELLS = {1: -12.0, 2: -20.0, 3: -26.0}
# A blocked side of the last cell before the danger (the head at 1 cell, the cell ahead at 2).
TOCK_HZ = 250.0
TOCK_SECONDS = 0.060
TOCK_DB_BY_CELLS = {1: -14.0, 2: -20.0}

# Turn click: a short burst of noise around 2 kHz on the side turned to.
CLICK_SECONDS = 0.012
CLICK_BAND_HZ = (1500.0, 2500.0)
CLICK_DB = -20.0

# Events, centred, all at one level.
EVENT_DB = -12.0
APPLE_NOTES = ((1760.0, 0.035), (2640.0, 0.035))
BITE_NOTES = ((220.0, 0.120), (165.0, 0.120))
LEVEL_NOTES = ((523.0, 0.070), (659.0, 0.070), (784.0, 0.070), (1047.0, 0.070))
GAME_OVER_NOTES = ((392.0, 0.150), (330.0, 0.150), (262.0, 0.150))
CRASH_SECONDS = 0.250

# Timer intervals in milliseconds at level 1, by speed; each level takes off 10, down to 50.
FIRST_INTERVAL_MS = {"fast": 70, "medium": 120, "slow": 170}
INTERVAL_STEP_MS = 10
MIN_INTERVAL_MS = 50


def db_to_gain(db):
    return 10 ** (db / 20)


def beacon_hz(distance):
    """The beacon's pitch for a Manhattan distance of 1 to 73 cells."""
    return BEACON_NEAR_HZ * 2 ** (-2 * (distance - 1) / (MAX_DISTANCE - 1))


def distance_from_hz(hz):
    """The inverse of beacon_hz, as a real number of cells."""
    return 1 + (MAX_DISTANCE - 1) / 2 * math.log2(BEACON_NEAR_HZ / hz)


def pan_of(ahead, right):
    """-1 (apple on the snake's left) to 1 (on its right); 0 straight ahead or behind."""
    if ahead == 0 and right == 0:
        return 0.0
    return right / math.hypot(ahead, right)


def pan_gains(pan):
    """Constant-power gains (left, right) for a pan of -1 to 1."""
    angle = (pan + 1) * math.pi / 4
    return math.cos(angle), math.sin(angle)


def pan_from_gains(left, right):
    """The inverse of pan_gains, from the two channels' amplitudes."""
    if left <= 0 and right <= 0:
        return 0.0
    return 4 / math.pi * math.atan2(right, left) - 1


def interval_ms(speed, level):
    return max(MIN_INTERVAL_MS, FIRST_INTERVAL_MS[speed] - INTERVAL_STEP_MS * (level - 1))


def beacon_every_ticks(interval):
    return 1 if interval >= EVERY_TICK_MIN_INTERVAL_MS else 2
