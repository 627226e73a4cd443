"""Makes the game's cues from their description, for checking the decoder without the game."""
import numpy as np

from listening import cues


def _time(seconds):
    return np.arange(int(round(seconds * cues.RATE))) / cues.RATE


def _faded(wave, fade_seconds):
    n = min(len(wave) // 2, int(round(fade_seconds * cues.RATE)))
    if n > 0:
        ramp = np.linspace(0.0, 1.0, n, endpoint=False)
        wave[:n] *= ramp
        wave[-n:] *= ramp[::-1]
    return wave


def _peak(wave, db):
    top = np.max(np.abs(wave))
    return wave * (cues.db_to_gain(db) / top) if top > 0 else wave


def _stereo(wave, left=None, right=None):
    """Both channels; centred (the constant-power pan's middle) unless gains are given."""
    if left is None:
        left, right = cues.pan_gains(0.0)
    return np.stack([wave * left, wave * right], axis=1)


def beacon(ahead, right):
    distance = min(cues.MAX_DISTANCE, max(1, abs(ahead) + abs(right)))
    hz = cues.beacon_hz(distance)
    t = _time(cues.BEACON_SECONDS)
    wave = np.sin(2 * np.pi * hz * t)
    if ahead < 0:
        for harmonic, weight in cues.BEHIND_HARMONICS:
            wave += weight * np.sin(2 * np.pi * hz * harmonic * t)
    wave = _faded(_peak(wave, cues.BEACON_DB), cues.BEACON_FADE_SECONDS)
    return _stereo(wave, *cues.pan_gains(cues.pan_of(ahead, right)))


def buzz(cells):
    t = _time(cues.BUZZ_SECONDS)
    wave = sum(np.sin(2 * np.pi * cues.BUZZ_HZ * n * t) / n
               for n in range(1, int(cues.BUZZ_TOP_HZ // cues.BUZZ_HZ) + 1))
    wave = _faded(_peak(wave, cues.BUZZ_DB_BY_CELLS[cells]), 0.003)
    return _stereo(wave)


def tock(side, cells=1):
    t = _time(cues.TOCK_SECONDS)
    phase = (t * cues.TOCK_HZ) % 1.0
    wave = _faded(_peak(2 * np.abs(2 * phase - 1) - 1, cues.TOCK_DB_BY_CELLS[cells]), 0.003)
    return _stereo(wave, 1.0 if side == "left" else 0.0, 1.0 if side == "right" else 0.0)


def click(side, seed=1, band=cues.CLICK_BAND_HZ):
    n = int(round(cues.CLICK_SECONDS * cues.RATE))
    noise = np.random.default_rng(seed).standard_normal(n * 4)
    spectrum = np.fft.rfft(noise)
    hz = np.fft.rfftfreq(len(noise), 1 / cues.RATE)
    spectrum[(hz < band[0]) | (hz > band[1])] = 0
    wave = _faded(_peak(np.fft.irfft(spectrum, len(noise))[:n], cues.CLICK_DB), 0.002)
    return _stereo(wave, 1.0 if side == "left" else 0.0, 1.0 if side == "right" else 0.0)


def notes(table):
    parts = [np.sin(2 * np.pi * hz * _time(seconds)) for hz, seconds in table]
    return _stereo(_faded(_peak(np.concatenate(parts), cues.EVENT_DB), 0.003))


def crash(seed=2):
    t = _time(cues.CRASH_SECONDS)
    noise = np.random.default_rng(seed).standard_normal(len(t)) * np.linspace(1, 0.1, len(t))
    return _stereo(_faded(_peak(noise, cues.EVENT_DB), 0.003))


def mix(length_seconds, *placed):
    """A stereo track of that length with each (start seconds, sound) added in."""
    track = np.zeros((int(round(length_seconds * cues.RATE)), 2))
    for start, sound in placed:
        first = int(round(start * cues.RATE))
        end = min(len(track), first + len(sound))
        track[first:end] += sound[: end - first]
    return track


def to_s16(track):
    return np.clip(np.round(track * 32767), -32768, 32767).astype("<i2").tobytes()
