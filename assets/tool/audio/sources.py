"""The raw material of a sound, as an array of stereo frames."""

from pathlib import Path

import numpy as np

from ..step import AssetError, run
from . import score
from .files import RECORDINGS, SOUNDFONT

RATE = 44100
RAW = ("-t", "f32", "-r", RATE, "-c", 2)
HEADROOM = 0.25  # sox clips between effects, so samples go in well below full scale


def frames(seconds: float) -> int:
    return round(seconds * RATE)


def gain(decibels: float) -> float:
    return 10 ** (decibels / 20)


def render(recipe: dict, scratch: Path) -> np.ndarray:
    """The recipe's one source, passed through its `effects`. Its peak is at HEADROOM."""
    kinds = [kind for kind in SOURCES if kind in recipe]
    if len(kinds) != 1:
        raise AssetError(f"a sound needs exactly one of: {', '.join(SOURCES)}")
    samples = _with_headroom(SOURCES[kinds[0]](recipe, scratch))
    if "effects" in recipe:
        samples = _with_headroom(_sox((*RAW, "-"), recipe["effects"], samples.astype("f4").tobytes()))
    return samples


def _with_headroom(samples: np.ndarray) -> np.ndarray:
    peak = np.abs(samples).max(initial=0)
    return samples * (HEADROOM / peak) if peak else samples


def _sox(source: tuple, effects: str = "", stdin: bytes = b"") -> np.ndarray:
    # -R seeds the noise, so that a recipe always gives the same sound.
    return np.frombuffer(run("sox", "-R", *source, *RAW, "-", *effects.split(), stdin=stdin), "f4").reshape(-1, 2)


def _tracks(recipe: dict, scratch: Path) -> np.ndarray:
    midi, wave = scratch / "score.mid", scratch / "score.wav"
    midi.write_bytes(score.to_midi(recipe))
    settings = {
        "synth.dynamic-sample-loading": 1,  # unpacking every instrument would take seconds
        "synth.chorus.active": 0,
        "synth.reverb.active": int("reverb" in recipe),
        "synth.reverb.room-size": 0.6,
        "synth.reverb.damp": 0.4,
        "synth.reverb.width": 0.9,
    }
    options = [word for name, value in settings.items() for word in ("-o", f"{name}={value}")]
    run("fluidsynth", "-niq", *options, "-r", RATE, "-O", "float", "-F", wave, SOUNDFONT, midi)
    return _sox((wave,))


def _recording(recipe: dict, _: Path) -> np.ndarray:
    return _sox(("-v", HEADROOM, RECORDINGS / recipe["recording"]))


def _speech(recipe: dict, scratch: Path) -> np.ndarray:
    wave = scratch / "speech.wav"
    voice = ("-v", recipe.get("voice", "en-us+f3"), "-s", recipe.get("speed", 135), "-p", recipe.get("pitch", 62))
    run("espeak-ng", *voice, "-w", wave, "--stdin", stdin=recipe["speech"].encode())
    return _sox(("-v", HEADROOM, wave))


def _synth(recipe: dict, _: Path) -> np.ndarray:
    return _sox(("-r", RATE, "-n"), f"synth {recipe['synth']} vol {HEADROOM}")


def _layers(recipe: dict, scratch: Path) -> np.ndarray:
    layers = [
        np.pad(render(layer, scratch) * gain(layer.get("gain", 0)), ((frames(layer.get("at", 0)), 0), (0, 0)))
        for layer in recipe["layers"]
    ]
    length = max(map(len, layers))
    return sum(np.pad(layer, ((0, length - len(layer)), (0, 0))) for layer in layers)


SOURCES = {"tracks": _tracks, "recording": _recording, "speech": _speech, "synth": _synth, "layers": _layers}
