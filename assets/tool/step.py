"""What every kind of asset is made of: a step, and the few helpers that steps share."""

import functools
import hashlib
import inspect
import shutil
import subprocess
import tomllib
from collections.abc import Callable, Sequence
from dataclasses import dataclass
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent


class AssetError(Exception):
    """A fault in a source or a missing program, told in words that say what to mend."""


@dataclass(frozen=True)
class Step:
    """One call of `make(*arguments, *targets)`, with a target path for each of `outputs`.

    The targets lie in a scratch folder of the step's own, which it may use for other files too.
    """

    source: Path  # named in error messages
    outputs: Sequence[str]  # relative to the asset root
    make: Callable[..., None]
    arguments: tuple = ()  # plain values; a Path among them stands for that file's content
    inputs: Sequence[Path] = ()  # whatever else `make` reads, code in other modules included

    def key(self) -> str:
        """A hash of all that decides the result. It holds no path, so that checkouts can share a cache."""
        parts = [self.make.__qualname__, list(self.outputs), Path(inspect.getfile(self.make))]
        parts += [*self.arguments, *self.inputs]
        described = [_content_hash(part) if isinstance(part, Path) else part for part in parts]
        return hashlib.sha256(repr(described).encode()).hexdigest()


@functools.cache
def _content_hash(path: Path) -> str:
    if not path.is_file():
        raise AssetError(f"{path} is missing; are the packages in scripts/packages.txt installed?")
    return hashlib.sha256(path.read_bytes()).hexdigest()


def _copy(source: Path, target: Path) -> None:
    shutil.copyfile(source, target)


def copy_step(source: Path, output: str) -> Step:
    return Step(source, [output], _copy, (source,))


def read_toml(path: Path) -> dict:
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise AssetError(f"{path}: {error}") from error


def run(*command: object, stdin: bytes = b"") -> bytes:
    """Runs a program and returns what it wrote to its standard output."""
    words = [str(word) for word in command]
    try:
        result = subprocess.run(words, input=stdin, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise AssetError(f"{words[0]} is not installed; see scripts/packages.txt") from error
    if result.returncode != 0:
        raise AssetError(f"{words[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
