"""Each [[sound]] of the recipe files under sound/ becomes an MP3 in the audio folder."""

from collections.abc import Iterator
from pathlib import Path

from ..audio.files import RECORDINGS, SOUNDFONT
from ..step import ASSETS, AssetError, Step, read_toml
from ..template import combinations, expand_name

AUDIO_FOLDER = "audio_mid"
AUDIO_CODE = sorted((ASSETS / "tool" / "audio").glob("*.py"))


def steps() -> Iterator[Step]:
    for source in sorted((ASSETS / "sound").rglob("*.toml")):
        shared = read_toml(source)
        for entry in shared.pop("sound", []):
            for values in combinations(shared | entry):
                try:
                    recipe = _expanded(values, values)
                except AssetError as error:
                    raise AssetError(f"{source}: {error}") from error
                if "out" not in recipe:
                    raise AssetError(f"{source}: a sound has no `out`")
                yield Step(source, [f"{AUDIO_FOLDER}/{recipe['out']}"], _make, (recipe,), [*AUDIO_CODE, *_inputs(recipe)])


def _expanded(item, values: dict):
    if isinstance(item, dict):
        return {name: _expanded(value, values) for name, value in item.items()}
    if isinstance(item, list):
        return [_expanded(value, values) for value in item]
    return expand_name(item, values) if isinstance(item, str) else item


def _inputs(recipe: dict) -> Iterator[Path]:
    if "tracks" in recipe:
        yield SOUNDFONT
    if "recording" in recipe:
        yield RECORDINGS / recipe["recording"]
    for layer in recipe.get("layers", []):
        yield from _inputs(layer)


def _make(recipe: dict, target: Path) -> None:
    from ..audio import master  # Loads numpy, which a build with nothing to do should not wait for.

    master.make(recipe, target)
