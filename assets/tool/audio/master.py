"""Finishes a sound: trims and fades an effect or closes a loop, sets the level, and encodes it."""

from pathlib import Path

import numpy as np

from ..step import run
from . import score, sources
from .sources import RATE, frames, gain

DEFAULT_LEVEL_DB = -20
LEVEL_WINDOW_SECONDS = 0.2  # about as long as the ear takes to judge loudness
PEAK_CEILING_DB = -4
DEFAULT_ONSET_DB = -26
TAIL_DB = -54
LEAD_IN_SECONDS = 0.002
SEAM_SECONDS = 0.001
DEFAULT_FADE_SECONDS = 0.03


def make(recipe: dict, target: Path) -> None:
    samples = sources.render(recipe, target.parent)
    samples = _as_loop(samples, recipe) if recipe.get("loop") else _as_effect(samples, recipe)
    _encode(_levelled(samples, recipe.get("level", DEFAULT_LEVEL_DB)), target)


def _as_loop(samples: np.ndarray, recipe: dict) -> np.ndarray:
    """What rings on past the last bar is laid over the first, as it would be if the band played on."""
    length = frames(score.seconds(recipe))
    rounds = np.pad(samples, ((0, -len(samples) % length), (0, 0)))
    loop = rounds.reshape(-1, length, 2).sum(axis=0)
    # The encoder takes the ends of a file for steps from silence, and rings on them. The downbeat hides this dip.
    ramp = np.sin(np.linspace(0, np.pi / 2, frames(SEAM_SECONDS))).reshape(-1, 1)
    loop[: len(ramp)] *= ramp
    loop[-len(ramp) :] *= ramp[::-1]
    return loop


def _as_effect(samples: np.ndarray, recipe: dict) -> np.ndarray:
    mono = samples.mean(axis=1)
    size = np.abs(mono)
    start = np.flatnonzero(size >= size.max() * gain(recipe.get("onset", DEFAULT_ONSET_DB)))[0]
    end = np.flatnonzero(size >= size.max() * gain(TAIL_DB))[-1] + 1
    mono = mono[max(0, start - frames(LEAD_IN_SECONDS)) : end]
    if "seconds" in recipe:
        mono = mono[: frames(recipe["seconds"])]
    lead_in = frames(LEAD_IN_SECONDS)
    fade = min(frames(recipe.get("fade", DEFAULT_FADE_SECONDS)), len(mono) // 2)
    mono[:lead_in] *= np.linspace(0, 1, lead_in)
    mono[-fade:] *= np.cos(np.linspace(0, np.pi / 2, fade)) ** 2
    return mono.reshape(-1, 1)


def _levelled(samples: np.ndarray, level_db: float) -> np.ndarray:
    """Brings the loudest stretch to the level, as far as the peak ceiling allows."""
    if not samples.any():
        return samples
    window = frames(LEVEL_WINDOW_SECONDS)
    energy = np.cumsum(np.pad((samples.astype("f8") ** 2).mean(axis=1), window))
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return samples * min(gain(level_db) / loudest, gain(PEAK_CEILING_DB) / np.abs(samples).max())


def _encode(samples: np.ndarray, target: Path) -> None:
    # Writing to a file lets lame record its delay and padding in the header. The decoder drops both, which is what
    # makes notes prompt and loops seamless.
    mode = "m" if samples.shape[1] == 1 else "j"
    pcm = np.round(samples * 32767).astype("<i2").tobytes()
    run("lame", "--quiet", "-r", "-s", RATE / 1000, "-m", mode, "-V", 2, "--noreplaygain", "-", target, stdin=pcm)
