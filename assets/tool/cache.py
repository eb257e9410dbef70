"""Finished steps, stored by key outside the build folder so that presets and checkouts share them."""

import os
import shutil
import tempfile
from pathlib import Path


def _folder() -> Path:
    return Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "melodrift" / "assets"


def fetch(key: str, targets: list[Path]) -> bool:
    """Fills the targets from the cache, and tells whether it could."""
    try:
        for index, target in enumerate(targets):
            shutil.copyfile(_folder() / key / str(index), target)
    except OSError:
        return False
    return True


def store(key: str, files: list[Path]) -> None:
    """An entry appears whole or not at all, so builds may run side by side."""
    try:
        _folder().mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=_folder()) as scratch:
            entry = Path(scratch, key)
            entry.mkdir()
            for index, file in enumerate(files):
                shutil.copyfile(file, entry / str(index))
            entry.rename(_folder() / key)
    except OSError:
        pass  # Another build got there first, or the cache is unwritable. Neither harms this build.
