"""Files under data/ go to the asset root as they are."""

from collections.abc import Iterator

from ..step import ASSETS, Step, copy_step

DATA = ASSETS / "data"


def steps() -> Iterator[Step]:
    for path in sorted(DATA.rglob("*")):
        if path.is_file():
            yield copy_step(path, path.relative_to(DATA).as_posix())
