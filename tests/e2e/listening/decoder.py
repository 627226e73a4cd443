"""Hears the game's cues in a stereo stream: finds where a burst of sound starts and tells what
is in it (the beacon's pan, distance and timbre, the danger buzz, the side tocks, the events).

Each onset is analysed over a short window by a least-squares fit of sinusoids at every
frequency the cues are known to use; what the fit leaves over holds the beacon, whose pitch is
free, and the noise of a crash or a click."""
from dataclasses import dataclass, field

import numpy as np

from listening import cues

BLOCK = 120  # 2.5 ms
# Past the onset's block and the beacon's fade-in, and ending before its fade-out.
WINDOW_DELAY = int(0.0075 * cues.RATE)
WINDOW = int(0.034 * cues.RATE)
ONSET_RATIO = 4.0
ONSET_FLOOR = cues.db_to_gain(-42) ** 2
MIN_ONSET_GAP = int(0.030 * cues.RATE)
# A sound starts after this much quiet (in blocks): on a busy machine the stream drops out for
# a few milliseconds within one sound, which is no new onset.
QUIET_BLOCKS = 8
BEACON_BAND = (370.0, 1720.0)
# Present when its amplitude in a channel reaches this.
EVENT_MIN = cues.db_to_gain(-15)
TOCK_MIN = cues.db_to_gain(-26)
BEACON_MIN = cues.db_to_gain(-34)
BUZZ_MIN = cues.db_to_gain(-34)
BEHIND_MIN_RATIO = 0.16
NOISE_MIN = cues.db_to_gain(-34)
NOISE_BAND_HZ = 3000.0
# Below this gap two frequencies cannot be told apart in one window.
RESOLVABLE_HZ = 30.0

TRIANGLE_FUNDAMENTAL = 8 / np.pi**2

BUZZ_HARMONICS = [cues.BUZZ_HZ * n for n in range(1, int(cues.BUZZ_TOP_HZ // cues.BUZZ_HZ) + 1)]


def _buzz_fundamental():
    """The buzz's fundamental amplitude for a peak of 1."""
    phase = np.linspace(0, 1, 4096, endpoint=False)
    wave = sum(np.sin(2 * np.pi * n * phase) / n for n in range(1, len(BUZZ_HARMONICS) + 1))
    return 1 / np.max(np.abs(wave))


BUZZ_FUNDAMENTAL = _buzz_fundamental()
TOCK_HARMONICS = [cues.TOCK_HZ * n for n in (1, 3, 5)]
EVENT_TABLES = {"apple": cues.APPLE_NOTES, "bite": cues.BITE_NOTES, "level": cues.LEVEL_NOTES,
                "game_over": cues.GAME_OVER_NOTES}
DANGER_HZ = sorted(set(BUZZ_HARMONICS + TOCK_HARMONICS))
SPECTRUM_SIZE = 8192


@dataclass
class Hearing:
    """What one onset held. ahead/right are the beacon's most likely reading as given by its
    pan, distance and timbre alone; the bot narrows them with what it knows."""
    seconds: float
    beacon_hz: float = 0.0
    distance: float = 0.0
    pan: float = 0.0
    behind: bool = False
    # False when another tone lies too close in pitch for the beacon to be read cleanly.
    clear: bool = True
    buzz_cells: int = 0
    blocked_left: bool = False
    blocked_right: bool = False
    events: set = field(default_factory=set)

    @property
    def beacon(self):
        return self.beacon_hz > 0


def _fit(window, frequencies):
    """Amplitudes (one row a frequency, one column a channel) of a least-squares fit of sines at
    those frequencies, and what the fit leaves over."""
    if not frequencies:
        return np.zeros((0, window.shape[1])), window
    t = np.arange(len(window)) / cues.RATE
    # Samples the stream dropped within a sound come as exact zeros in both channels: fit
    # around them. Silence before a sound starts or after it ends stays in.
    sounding = np.flatnonzero(np.any(window != 0, axis=1))
    kept = np.ones(len(window), dtype=bool)
    if len(sounding):
        inside = np.zeros(len(window), dtype=bool)
        inside[sounding[0] : sounding[-1] + 1] = True
        kept = ~inside | np.any(window != 0, axis=1)
    columns = []
    for hz in frequencies:
        columns += [np.sin(2 * np.pi * hz * t), np.cos(2 * np.pi * hz * t)]
    design = np.stack(columns, axis=1)
    rows = kept if kept.sum() > 2 * len(columns) else np.ones(len(window), dtype=bool)
    weights, *_ = np.linalg.lstsq(design[rows], window[rows], rcond=None)
    amplitudes = np.hypot(weights[0::2], weights[1::2])
    return amplitudes, window - design @ weights


def _spectrum_peak(signal, low, high):
    """The strongest frequency of a mono signal between low and high, refined between bins."""
    size = SPECTRUM_SIZE
    spectrum = np.abs(np.fft.rfft(signal * np.hanning(len(signal)), size))
    hz = np.fft.rfftfreq(size, 1 / cues.RATE)
    band = np.nonzero((hz >= low) & (hz <= high))[0]
    best = band[np.argmax(spectrum[band])]
    if 0 < best < len(spectrum) - 1:
        a, b, c = np.log(spectrum[best - 1 : best + 2] + 1e-12)
        offset = 0.5 * (a - c) / (a - 2 * b + c) if a - 2 * b + c != 0 else 0.0
        return (best + offset) * cues.RATE / size
    return hz[best]


def analyse(window, seconds=0.0):
    """What a stereo window (samples x 2, full scale 1.0) starting just after an onset holds."""
    hearing = Hearing(seconds)
    known, _ = _fit(window, DANGER_HZ)
    level = dict(zip(DANGER_HZ, known))
    present = []

    # Events are centred and louder in each channel than a beacon can be in either. Their
    # first notes are read from the spectrum rather than the fit, which a beacon close in
    # pitch would throw.
    spectrum = np.abs(np.fft.rfft(window * np.hanning(len(window))[:, None], SPECTRUM_SIZE,
                                  axis=0)) * 4 / len(window)
    for name, table in EVENT_TABLES.items():
        for hz, _ in table:
            left, right = spectrum[int(round(hz * SPECTRUM_SIZE / cues.RATE))]
            if np.hypot(left, right) >= EVENT_MIN and min(left, right) >= 0.5 * max(left, right):
                hearing.events.add(name)
                present.append(hz)

    # Levels are read over both channels: the constant-power pan keeps their sum of squares.
    buzz = np.hypot(*level[cues.BUZZ_HZ]) / BUZZ_FUNDAMENTAL
    if buzz >= BUZZ_MIN:
        db = 20 * np.log10(buzz)
        hearing.buzz_cells = min(cues.BUZZ_DB_BY_CELLS,
                                 key=lambda k: abs(cues.BUZZ_DB_BY_CELLS[k] - db))
        present += BUZZ_HARMONICS

    # Fully panned: a tock in a channel is a blocked cell on that side, beside the last cell
    # before the danger.
    tock_left, tock_right = level[cues.TOCK_HZ] / TRIANGLE_FUNDAMENTAL
    hearing.blocked_left = bool(tock_left >= TOCK_MIN)
    hearing.blocked_right = bool(tock_right >= TOCK_MIN)
    if hearing.blocked_left or hearing.blocked_right:
        present += TOCK_HARMONICS

    present = sorted(set(present))
    _, residual = _fit(window, present)
    hz = _spectrum_peak(residual.sum(axis=1), *BEACON_BAND)
    tones = [hz] + [hz * n for n, _ in cues.BEHIND_HARMONICS]
    others = [f for f in present if all(abs(f - tone) >= RESOLVABLE_HZ for tone in tones)]
    amplitudes, residual = _fit(window, tones + others)
    # What no tone explains, above the beacon's own band, in both ears: the noise of a crash
    # (a turn's click is on one side only).
    noise = np.sqrt(2 * np.mean(_highpass(residual) ** 2, axis=0))
    if min(noise) >= NOISE_MIN:
        hearing.events.add("noise")
    left, right = amplitudes[0]
    if max(left, right) < BEACON_MIN:
        return hearing
    hearing.beacon_hz = hz
    hearing.clear = all(abs(f - hz) >= RESOLVABLE_HZ for f in present)
    hearing.distance = cues.distance_from_hz(hz)
    hearing.pan = cues.pan_from_gains(left, right)
    strength = np.hypot(left, right)
    third, fifth = (np.hypot(*amplitudes[i]) / strength for i in (1, 2))
    hearing.behind = bool(third >= BEHIND_MIN_RATIO or fifth >= BEHIND_MIN_RATIO * 0.6)
    return hearing


def _bandpass(signal, low, high):
    spectrum = np.fft.rfft(signal, axis=0)
    hz = np.fft.rfftfreq(len(signal), 1 / cues.RATE)
    spectrum[(hz < low) | (hz > high)] = 0
    return np.fft.irfft(spectrum, len(signal), axis=0)


def _highpass(signal):
    return _bandpass(signal, NOISE_BAND_HZ, cues.RATE / 2)


class Listener:
    """Takes raw 16-bit stereo audio as it comes and returns a Hearing for each onset as soon
    as its window has arrived."""

    def __init__(self):
        self.samples = np.zeros((0, 2))
        self.start = 0  # stream position of samples[0]
        self.scanned = 0  # stream position up to which blocks were scanned
        self.previous = [0.0, 0.0]
        self.quiet = QUIET_BLOCKS
        self.last_onset = -MIN_ONSET_GAP
        self.pending = []
        self.partial = b""  # the start of a frame that the next read completes

    def feed(self, data):
        data = self.partial + data
        whole = len(data) - len(data) % 4
        self.partial = data[whole:]
        frames = np.frombuffer(data[:whole], dtype="<i2").reshape(-1, 2) / 32768.0
        self.samples = np.concatenate([self.samples, frames])
        end = self.start + len(self.samples)
        while self.scanned + BLOCK <= end:
            block = self.samples[self.scanned - self.start : self.scanned - self.start + BLOCK]
            energy = float(np.mean(block**2))
            before = max(self.previous)
            if (energy >= ONSET_FLOOR and energy > ONSET_RATIO * before
                    and self.quiet >= QUIET_BLOCKS
                    and self.scanned - self.last_onset >= MIN_ONSET_GAP):
                self.last_onset = self.scanned
                self.pending.append(self.scanned)
            self.previous = [self.previous[1], energy]
            self.quiet = self.quiet + 1 if energy < ONSET_FLOOR else 0
            self.scanned += BLOCK
        heard = []
        while self.pending and self.pending[0] + WINDOW_DELAY + WINDOW <= end:
            onset = self.pending.pop(0)
            first = onset + WINDOW_DELAY - self.start
            heard.append(analyse(self.samples[first : first + WINDOW], onset / cues.RATE))
        keep_from = min([self.scanned - 4 * BLOCK] + self.pending)
        if keep_from > self.start:
            self.samples = self.samples[keep_from - self.start :]
            self.start = keep_from
        return heard
