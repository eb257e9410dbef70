#!/usr/bin/python3
"""Checks the built sounds as the app hears them, decoded by SDL2_mixer. Usage: check_sounds.py ASSET_DIR"""

import ctypes
import functools
import itertools
import os
import sys
import unittest
from pathlib import Path

import numpy as np

RATE = 44100
SIGNED_16_BIT = 0x8010
KEYS = {"do": 0, "re": 2, "me": 4, "fa": 5, "sol": 7, "la": 9, "ti": 11, "do_1": 12}  # semitones above the first
FIRST_KEY_HZ = {"piano": 261.63, "guitar": 261.63, "violin": 261.63, "xylophone": 523.25}
KEY_SOUNDS = [f"app/{instrument}/{key}.mp3" for instrument in [*FIRST_KEY_HZ, "animals"] for key in KEYS]
LOOP_SECONDS = {"app/sfx/app_bg_music.mp3": 64 * 60 / 100, "app/sfx/background_1.mp3": 48 * 60 / 84}
SILENCE = "noaudio.mp3"


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("samples", ctypes.c_void_p), ("size", ctypes.c_uint32)]


@functools.cache
def mixer() -> ctypes.CDLL:
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    library = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    library.SDL_RWFromFile.restype = ctypes.c_void_p
    library.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
    assert library.Mix_OpenAudio(RATE, SIGNED_16_BIT, 2, 512) == 0, "the mixer does not open"
    return library


@functools.cache
def decode(name: str) -> np.ndarray:
    file = mixer().SDL_RWFromFile(bytes(AUDIO / name), b"rb")
    chunk = mixer().Mix_LoadWAV_RW(ctypes.c_void_p(file), 1)
    assert chunk, f"{name} is missing or does not decode"
    stereo = np.frombuffer(ctypes.string_at(chunk.contents.samples, chunk.contents.size), np.int16)
    return stereo.reshape(-1, 2).mean(axis=1) / 32768


def decibels(amplitude: float) -> float:
    return 20 * np.log10(max(amplitude, 1e-9))


def peak(samples: np.ndarray) -> float:
    return decibels(np.abs(samples).max())


def loudness(samples: np.ndarray) -> float:
    """The RMS of the loudest fifth of a second."""
    window = RATE // 5
    return decibels(max(np.sqrt(np.mean(samples[at : at + window] ** 2)) for at in range(0, len(samples) - window, 100)))


def cents_off(samples: np.ndarray, hertz: float) -> float:
    """How far the strongest tone within most of an octave lies from the given one, averaged over any vibrato."""
    power = np.abs(np.fft.rfft(samples, 8 * RATE)) ** 2
    frequencies = np.fft.rfftfreq(8 * RATE, 1 / RATE)
    strongest = frequencies[np.argmax(power * (frequencies > 0.45 * hertz) * (frequencies < 1.8 * hertz))]
    near = np.abs(frequencies / strongest - 1) < 0.03
    return 1200 * np.log2(np.average(frequencies[near], weights=power[near]) / hertz)


class Sounds(unittest.TestCase):
    def test_notes_play_the_c_major_scale(self):
        for (instrument, first), (key, semitones) in itertools.product(FIRST_KEY_HZ.items(), KEYS.items()):
            with self.subTest(instrument=instrument, key=key):
                self.assertLess(abs(cents_off(decode(f"app/{instrument}/{key}.mp3"), first * 2 ** (semitones / 12))), 6)

    def test_keys_are_short_distinct_and_level_with_one_another(self):
        self.assertEqual(len({decode(name).tobytes() for name in KEY_SOUNDS}), len(KEY_SOUNDS))
        middle = np.median([loudness(decode(name)) for name in KEY_SOUNDS])
        for name in KEY_SOUNDS:
            with self.subTest(name):
                self.assertTrue(0.25 < len(decode(name)) / RATE < 2.5)
                self.assertAlmostEqual(loudness(decode(name)), middle, delta=1.5)

    def test_effects_start_at_once_leave_headroom_and_end_without_a_click(self):
        names = {path.relative_to(AUDIO).as_posix() for path in AUDIO.rglob("*.mp3")}
        for name in sorted(names - {SILENCE, *LOOP_SECONDS}):
            with self.subTest(name):
                samples = decode(name)
                self.assertTrue(-24 < peak(samples) < -3, f"peak {peak(samples):.1f} dB")
                self.assertGreater(peak(samples[: RATE // 100]), peak(samples) - 28)
                self.assertLess(peak(samples[-RATE // 1000 :]), -54)

    def test_music_loops_in_time_without_a_gap_or_a_click(self):
        for name, seconds in LOOP_SECONDS.items():
            with self.subTest(name):
                samples = decode(name)
                self.assertEqual(len(samples), round(seconds * RATE))
                before, after = samples[-RATE // 50 :], samples[: RATE // 50]
                self.assertGreater(min(peak(before[-RATE // 200 :]), peak(after[: RATE // 200])), -45)
                self.assertLessEqual(abs(after[0] - before[-1]), 2 * np.abs(np.diff(before)).max())
                self.assertLess(peak(samples), -3)

    def test_the_fallback_is_silent(self):
        self.assertLess(peak(decode(SILENCE)), -80)


if __name__ == "__main__":
    AUDIO = Path(sys.argv.pop(1)) / "audio_mid"
    unittest.main()
