"""Each drawing in art/_pictures/ becomes a coloring picture: its outline, its fill mask and a coloured thumbnail."""

from collections.abc import Iterator

from ..step import Step
from ..template import ART, expand_file
from .images import IMAGE_FOLDER, PIXELS_PER_POINT, render

DRAWINGS = ART / "_pictures"
SUFFIXES = {"outline": "", "mask": "_back", "thumb": "_thumb"}


def steps() -> Iterator[Step]:
    for source in sorted(DRAWINGS.glob("[!_]*.svg")):
        for layer, suffix in SUFFIXES.items():
            svg = expand_file(DRAWINGS / "_sheet.svg", {"picture": source.stem, "layer": layer})
            yield Step(source, [f"{IMAGE_FOLDER}/app/pictures/{source.stem}{suffix}.png"], render, (svg, PIXELS_PER_POINT))
