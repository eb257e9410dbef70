"""Each SVG under video/ is drawn for every frame, with the time in seconds as `t`, and becomes a silent MP4."""

from collections.abc import Iterator
from pathlib import Path

from ..step import ASSETS, Step, read_toml, run
from ..template import expand_file

VIDEO = ASSETS / "video"
TEMPLATE_FILES = [ASSETS / "palette.toml", ASSETS / "tool" / "template.py"]


def steps() -> Iterator[Step]:
    for source in sorted(VIDEO.rglob("*.svg")):
        output = source.relative_to(VIDEO).with_suffix(".mp4").as_posix()
        yield Step(source, [output], _make, (source, read_toml(source.with_suffix(".toml"))), TEMPLATE_FILES)


def _make(source: Path, recipe: dict, target: Path) -> None:
    rate = recipe["frames_per_second"]
    drawings = (expand_file(source, {"t": frame / rate}) for frame in range(recipe["seconds"] * rate))
    frames = b"".join(run("rsvg-convert", "--zoom", recipe["scale"], stdin=svg.encode()) for svg in drawings)
    encoding = ("-c:v", "libx264", "-preset", "veryfast", "-tune", "animation", "-pix_fmt", "yuv420p")
    run("ffmpeg", "-v", "error", "-f", "image2pipe", "-framerate", rate, "-i", "-", *encoding, target, stdin=frames)
