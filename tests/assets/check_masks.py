"""Checks that the bucket fills exactly the regions that a child sees in each coloring picture.

Usage: check_masks.py <asset folder>
"""

import re
import struct
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

import numpy as np

PIXELS_PER_POINT = 2.4
SMALLEST_TARGET = round(9 * PIXELS_PER_POINT)  # side of the square that must fit into every region
SPECK = 120  # pixels; gaps this small, between a whisker and a line, do not read as regions


def read_rgba(path: Path) -> np.ndarray:
    width, height = struct.unpack(">II", path.read_bytes()[16:24])
    command = ["ffmpeg", "-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "rgba", "-"]
    pixels = subprocess.run(command, capture_output=True, check=True).stdout
    return np.frombuffer(pixels, np.uint8).reshape(height, width, 4)


def label(free: np.ndarray) -> np.ndarray:
    """Numbers the four-way connected areas of true pixels from 1; the other pixels get 0."""
    runs = np.zeros(free.shape, np.int32)
    parents = [0]

    def root(run: int) -> int:
        while parents[run] != run:
            parents[run] = parents[parents[run]]
            run = parents[run]
        return run

    for y, row in enumerate(free):
        for span in re.finditer(b"\x01+", row.tobytes()):
            run = len(parents)
            parents.append(run)
            runs[y, span.start() : span.end()] = run
            for above in set(runs[y - 1, span.start() : span.end()].tolist()) - {0} if y else ():
                parents[root(above)] = run
    return np.array([root(run) for run in range(len(parents))])[runs]


def holds_square(free: np.ndarray, side: int) -> np.ndarray:
    """True at the top left corner of every square of true pixels."""
    sums = np.pad(free.cumsum(0).cumsum(1), ((1, 0), (1, 0)))
    inside = sums[side:, side:] - sums[:-side, side:] - sums[side:, :-side] + sums[:-side, :-side]
    return np.pad(inside == side * side, ((0, side - 1), (0, side - 1)))


def place(pixels: np.ndarray) -> str:
    """The first true pixel, in the drawing's own coordinates."""
    y, x = np.argwhere(pixels)[0]
    return f"({(x - pixels.shape[1] / 2) / PIXELS_PER_POINT:.0f}, {y / PIXELS_PER_POINT:.0f})"


def faults(outline: np.ndarray, mask: np.ndarray, canvas: np.ndarray):
    if not outline.shape == mask.shape == canvas.shape:
        yield "the outline, the mask and the canvas differ in size"
        return
    fillable = ~mask.any(axis=2)
    seams = ~fillable & (outline[..., 3] < 255)
    if seams.any():
        yield f"the mask shows beside the outline at {place(seams)}"

    filled, seen = label(fillable), label(outline[..., 3] < 128)
    seen_in = defaultdict(list)
    for area, first, size in zip(*np.unique(seen, return_index=True, return_counts=True)):
        if area and size > SPECK:
            seen_in[filled.flat[first]].append(area)
    roomy = set(np.unique(filled[holds_square(fillable, SMALLEST_TARGET)]))
    for region, areas in seen_in.items():
        if len(areas) > 1:
            yield "one fill covers the regions at " + " and ".join(place(seen == area) for area in areas)
        if region not in roomy:
            yield f"the region at {place(seen == areas[0])} is too small for a finger"
    # Where shapes nearly meet, the thin borders of the mask can shut in a gap that the outline leaves open.
    for region in set(np.unique(filled[outline[..., 3] == 0])) - set(seen_in) - {0}:
        yield f"a speck at {place(filled == region)} stays white"


def main(assets: Path) -> int:
    canvas = read_rgba(assets / "ipad/app/ui/canvas.png")
    outlines = [path for path in sorted(assets.glob("ipad/app/pictures/*.png")) if "_" not in path.stem]
    found = [] if outlines else ["there are no pictures"]
    for path in outlines:
        mask = read_rgba(path.with_stem(f"{path.stem}_back"))
        found += [f"{path.stem}: {fault}" for fault in faults(read_rgba(path), mask, canvas)]
    print("\n".join(found) or f"{len(outlines)} pictures fill as they look")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
