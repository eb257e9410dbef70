"""Turns the written scores of sound recipes into standard MIDI files. The notation is in README.md."""

import itertools
import re
import struct
from collections.abc import Callable, Iterator
from dataclasses import dataclass
from fractions import Fraction

from ..step import AssetError

# General MIDI program numbers, counted from 0.
PROGRAMS = {
    "piano": 0,
    "celesta": 8,
    "glockenspiel": 9,
    "music box": 10,
    "vibraphone": 11,
    "marimba": 12,
    "xylophone": 13,
    "guitar": 24,
    "bass": 32,
    "violin": 40,
    "pizzicato": 45,
    "harp": 46,
    "strings": 49,
    "clarinet": 71,
    "flute": 73,
    "ocarina": 79,
    "kalimba": 108,
    "woodblock": 115,
}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, PITCH_BEND = 0x80, 0x90, 0xB0, 0xC0, 0xE0
PAN, REVERB = 10, 91
BEND_CENTRE, BEND_RANGE_CENTS = 8192, 200
TAIL_SECONDS = 4  # for the last notes and the room to die away


@dataclass(frozen=True)
class Note:
    start: Fraction  # in beats
    length: Fraction
    keys: list[int]  # empty for a rest


def seconds(score: dict) -> float:
    """The written length, without the tail."""
    beats = max(note.start + note.length for track in score["tracks"] for note in _notes(track, score))
    return float(beats * 60 / _tempo(score))


def to_midi(score: dict) -> bytes:
    events = [(0, b"\xff\x51\x03" + round(60e6 / _tempo(score)).to_bytes(3, "big"))]
    channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    for track, channel in zip(score["tracks"], channels):
        events += _track_events(track, score, DRUM_CHANNEL if track["instrument"] == "drums" else channel)
    events.append((round((seconds(score) + TAIL_SECONDS) * _tempo(score) / 60 * TICKS_PER_BEAT), b"\xff\x2f\x00"))
    events.sort(key=lambda event: event[0])
    ticks = [0] + [tick for tick, _ in events]
    body = b"".join(_variable_length(tick - before) + message for before, (tick, message) in zip(ticks, events))
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(body)) + body


def _tempo(score: dict) -> float:
    return score.get("tempo", 60)


def _track_events(track: dict, score: dict, channel: int) -> Iterator[tuple[int, bytes]]:
    if channel != DRUM_CHANNEL:
        if track["instrument"] not in PROGRAMS:
            raise AssetError(f"unknown instrument '{track['instrument']}'; choose from {', '.join(PROGRAMS)}")
        yield 0, bytes([PROGRAM | channel, PROGRAMS[track["instrument"]]])
    bend = round(BEND_CENTRE * (1 + float(track.get("cents", 0)) / BEND_RANGE_CENTS))
    yield 0, bytes([PITCH_BEND | channel, bend & 0x7F, bend >> 7])
    yield 0, bytes([CONTROL | channel, PAN, 64 + round(63 * track.get("pan", 0))])
    yield 0, bytes([CONTROL | channel, REVERB, round(127 * score.get("reverb", 0))])
    for note in _notes(track, score):
        velocity = round(track.get("velocity", 80) * _stress(note.start, score.get("bar")))
        end = note.start + note.length * track.get("hold", 0.95)
        for key in note.keys:
            key += 12 * int(track.get("octave", 0))
            yield round(note.start * TICKS_PER_BEAT), bytes([NOTE_ON | channel, key, velocity])
            yield round(end * TICKS_PER_BEAT), bytes([NOTE_OFF | channel, key, 0])


def _stress(beat: Fraction, bar: int | None) -> float:
    """A player leans on the first beat of a bar, and passes lightly between beats."""
    if bar is None or beat % bar == 0:
        return 1
    return 0.93 if beat.denominator == 1 else 0.85


def _notes(track: dict, score: dict) -> list[Note]:
    if "pattern" not in track:
        return list(_read(track["notes"], _key, score.get("bar")))
    notes: list[Note] = []
    for chord in score["harmony"].replace("|", " ").split():
        voicing = [_key(name) for name in score["chords"][chord].split()]
        start = notes[-1].start + notes[-1].length if notes else Fraction(0)
        notes += _read(track["pattern"], lambda name: voicing[int(name) - 1] if name.isdigit() else _key(name), None, start)
    return notes


def _read(text: str, key_of: Callable[[str], int], bar: int | None, beat: Fraction = Fraction(0)) -> Iterator[Note]:
    length = Fraction(1)
    bar_numbers = itertools.count(1)
    for word in text.split():
        if word == "|":
            number = next(bar_numbers)
            if bar and beat != number * bar:
                raise AssetError(f"bar {number} ends on beat {beat} instead of {number * bar}")
            continue
        names, _, written_length = word.partition(":")
        length = Fraction(written_length or length)
        yield Note(beat, length, [] if names == "r" else [key_of(name) for name in names.split("+")])
        beat += length


def _key(name: str) -> int:
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise AssetError(f"'{name}' is not a note")
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def _variable_length(number: int) -> bytes:
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))
