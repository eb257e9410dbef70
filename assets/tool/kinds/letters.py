"""The strokes of each letter in art/_letters/ become its image and the path that a finger is matched against."""

import itertools
import json
import math
import re
from collections.abc import Iterable, Iterator
from pathlib import Path

from ..step import AssetError, Step, read_toml
from ..template import ART, expand_file
from .images import IMAGE_FOLDER, PIXELS_PER_POINT, render

SOURCE = ART / "_letters" / "capitals.toml"
SHEET = ART / "_letters" / "sheet.svg"
COLOURS = ["red", "blue", "green", "orange", "purple", "teal", "pink"]

# In points. The matcher counts in path points, so the spacing sets how far a finger may leap and how early it may stop.
SHEET_SIZE = 220
SPACING = 2
MARK_ROOM = 20
ARROW_GAP = 110

CORNER_CHORD = 1.9  # two steps round a corner end fewer than this many steps apart
CURVE_PIECES = 24

Point = tuple[float, float]


def steps() -> Iterator[Step]:
    for (letter, text), colour in zip(read_toml(SOURCE).items(), itertools.cycle(COLOURS)):
        strokes = [_evenly_spaced(corners) for corners in _polylines(text)]
        starts = list(_starts(strokes))
        values = {"size": SHEET_SIZE, "body": colour, "strokes": text, "starts": starts}
        svg = expand_file(SHEET, values | {"arrows": list(_arrows(strokes, starts))})
        yield Step(SOURCE, [f"{IMAGE_FOLDER}/letters/{letter}.png"], render, (svg, PIXELS_PER_POINT))
        yield Step(SOURCE, [f"json/tracing_data/{letter}.json"], _write_path, (strokes,))


def _write_path(strokes: list[list[Point]], target: Path) -> None:
    points = [{"x": round(x, 2), "y": round(SHEET_SIZE - y, 2)} for stroke in strokes for x, y in stroke]
    target.write_text(json.dumps({"points": points}), encoding="utf-8")


def _polylines(text: str) -> list[list[Point]]:
    lines: list[list[Point]] = []
    for command, rest in re.findall(r"([A-Za-z])([^A-Za-z]*)", text):
        match command, [float(number) for number in rest.split()]:
            case "M", [x, y]:
                lines.append([(x, y)])
            case "L", [x, y] if lines:
                lines[-1].append((x, y))
            case "H", [x] if lines:
                lines[-1].append((x, lines[-1][-1][1]))
            case "V", [y] if lines:
                lines[-1].append((lines[-1][-1][0], y))
            case "C", [x1, y1, x2, y2, x, y] if lines:
                controls = [lines[-1][-1], (x1, y1), (x2, y2), (x, y)]
                lines[-1] += [_on_curve(controls, (piece + 1) / CURVE_PIECES) for piece in range(CURVE_PIECES)]
            case _:
                raise AssetError(f'{SOURCE}: cannot follow "{command}{rest.strip()}" in "{text}"')
    return lines


def _between(start: Point, end: Point, share: float) -> Point:
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def _on_curve(controls: list[Point], share: float) -> Point:
    while len(controls) > 1:
        controls = [_between(start, end, share) for start, end in itertools.pairwise(controls)]
    return controls[0]


def _evenly_spaced(corners: list[Point]) -> list[Point]:
    points, ahead = [], 0.0
    for start, end in itertools.pairwise(corners):
        length = math.dist(start, end)
        while ahead < length:
            points.append(_between(start, end, ahead / length))
            ahead += SPACING
        ahead -= length
    return [*points, corners[-1]]


def _is_clear(point: Point, others: Iterable[Point]) -> bool:
    return all(math.dist(point, other) >= MARK_ROOM for other in others)


def _starts(strokes: list[list[Point]]) -> Iterator[Point]:
    """Where each stroke's number stands: at its first point that the trail of the earlier strokes leaves bare."""
    for count, stroke in enumerate(strokes):
        yield next((point for point in stroke if _is_clear(point, itertools.chain(*strokes[:count]))), stroke[0])


def _legs(stroke: list[Point]) -> list[list[Point]]:
    """The stroke cut at its corners."""
    legs = [stroke[:1]]
    for before, here, after in zip(stroke, stroke[1:], stroke[2:-1]):
        legs[-1].append(here)
        if math.dist(before, after) < CORNER_CHORD * SPACING:
            legs.append([])
    return [leg for leg in legs if len(leg) * SPACING > MARK_ROOM]


def _arrows(strokes: list[list[Point]], starts: list[Point]) -> Iterator[tuple[float, float, float]]:
    """Arrows at even gaps along each leg, moved on where a number or another stroke is in the way."""
    for stroke in strokes:
        others = starts + [point for other in strokes if other is not stroke for point in other]
        for leg in _legs(stroke):
            count = max(1, round(len(leg) * SPACING / ARROW_GAP))
            for arrow in range(count):
                for (x, y), (next_x, next_y) in itertools.pairwise(leg[round(len(leg) * (arrow + 0.5) / count) :]):
                    if _is_clear((x, y), others):
                        yield x, y, math.degrees(math.atan2(next_y - y, next_x - x))
                        break
