"""SVG sources under art/ become PNG images, one for each variant."""

from collections.abc import Iterator
from pathlib import Path

from ..step import AssetError, Step, read_toml, run
from ..template import ART, combinations, expand_file, expand_name

PIXELS_PER_POINT = 2.4
IMAGE_FOLDER = "ipad"


def render(svg: str, scale: float, target: Path) -> None:
    run("rsvg-convert", "--zoom", scale, "--output", target, stdin=svg.encode())


def steps() -> Iterator[Step]:
    for source in sorted(ART.rglob("*.svg")):
        if any(part.startswith("_") for part in source.relative_to(ART).parts):
            continue
        for values in _variants(source):
            arguments = (expand_file(source, values), values.get("scale", PIXELS_PER_POINT))
            yield Step(source, [_output(source, values)], render, arguments)


def _variants(source: Path) -> Iterator[dict]:
    recipe = source.with_suffix(".toml")
    shared = read_toml(recipe) if recipe.exists() else {}
    for variant in shared.pop("variant", [{}]):
        yield from combinations(shared | variant)


def _output(source: Path, values: dict) -> str:
    try:
        name = expand_name(values.get("out", f"{source.stem}.png"), values)
    except AssetError as error:
        raise AssetError(f"{source.with_suffix('.toml')}: {error}") from error
    if name.startswith("//"):
        return name[2:]
    if name.startswith("/"):
        return IMAGE_FOLDER + name
    return (IMAGE_FOLDER / source.parent.relative_to(ART) / name).as_posix()
