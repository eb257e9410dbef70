"""Open fonts from Debian, under the file names that the code asks for."""

from collections.abc import Iterator
from pathlib import Path

from ..step import Step, copy_step

SYSTEM_FONTS = Path("/usr/share/fonts/truetype")

# All cover Latin and Cyrillic.
FONTS = {
    "segoeui.ttf": "comfortaa/Comfortaa-Regular.ttf",  # text
    "segoeuib.ttf": "comfortaa/Comfortaa-Bold.ttf",  # bold text
    "showg.ttf": "comfortaa/Comfortaa-Bold.ttf",  # titles
    "segoesc_0.ttf": "andika/Andika-Italic.ttf",  # script
    "segoescb_0.ttf": "andika/Andika-BoldItalic.ttf",  # bold script
    # These stand in for the families of a phone, which a desktop lacks.
    "system/Droid Sans.ttf": "comfortaa/Comfortaa-Regular.ttf",  # text
    "system/Droid Serif.ttf": "comfortaa/Comfortaa-Bold.ttf",  # bold text
    "system/Droid Sans Mono.ttf": "comfortaa/Comfortaa-Bold.ttf",  # titles
}


def steps() -> Iterator[Step]:
    for name, source in FONTS.items():
        yield copy_step(SYSTEM_FONTS / source, f"fonts/{name}")
