"""Where Debian keeps the instruments and recordings that sounds are made from."""

from pathlib import Path

SOUNDFONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
RECORDINGS = Path("/usr/share/scratch/Media/Sounds")
