"""Brings an asset root up to date: runs the steps whose key changed, and removes what no step makes any more."""

import fcntl
import json
import tempfile
from concurrent.futures import ProcessPoolExecutor, as_completed
from fnmatch import fnmatchcase
from pathlib import Path, PurePosixPath

from . import cache
from .step import AssetError, Step

MANIFEST = ".manifest.json"  # output -> key of the step that made it
LOCK = ".lock"
PROGRESS_LINES = 20


def build(steps: list[Step], root: Path, only: str | None = None) -> None:
    outputs = _checked_outputs(steps)
    if only:
        steps = [step for step in steps if any(fnmatchcase(output, only) for output in step.outputs)]
        if not steps:
            raise AssetError(f"no output matches {only}")
    root.mkdir(parents=True, exist_ok=True)
    with open(root / LOCK, "w", encoding="utf-8") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        manifest = _read_manifest(root)
        try:
            for stale in manifest.keys() - outputs:
                (root / stale).unlink(missing_ok=True)
                del manifest[stale]
            _run_all([step for step in steps if not _is_current(step, root, manifest)], root, manifest)
        finally:
            (root / MANIFEST).write_text(json.dumps(manifest, indent=0), encoding="utf-8")


def _checked_outputs(steps: list[Step]) -> set[str]:
    sources: dict[str, Path] = {}
    for step in steps:
        for output in step.outputs:
            if output in sources:
                raise AssetError(f"{output} is made by both {sources[output]} and {step.source}")
            if output.startswith("/") or ".." in PurePosixPath(output).parts:
                raise AssetError(f"{step.source}: {output} lies outside the asset root")
            sources[output] = step.source
    return set(sources)


def _read_manifest(root: Path) -> dict[str, str]:
    try:
        return json.loads((root / MANIFEST).read_text(encoding="utf-8"))
    except (OSError, ValueError):
        return {}


def _is_current(step: Step, root: Path, manifest: dict[str, str]) -> bool:
    key = step.key()
    return all(manifest.get(output) == key and (root / output).is_file() for output in step.outputs)


def _run_all(steps: list[Step], root: Path, manifest: dict[str, str]) -> None:
    """Carries on past a failure, so that one run reports every fault."""
    if not steps:
        return
    for step in steps:  # An output that fails or is cut short must not pass for current later.
        manifest.update(dict.fromkeys(step.outputs, ""))
    failures = []
    stride = max(1, len(steps) // PROGRESS_LINES)
    with ProcessPoolExecutor() as pool:
        running = {pool.submit(_run_one, step, step.key(), root): step for step in steps}
        for count, future in enumerate(as_completed(running), start=1):
            step = running[future]
            try:
                future.result()
                manifest.update(dict.fromkeys(step.outputs, step.key()))
            except AssetError as error:
                failures.append(f"{step.source} -> {step.outputs[0]}: {error}")
            if count % stride == 0 or count == len(steps):
                print(f"assets: [{count}/{len(steps)}] {step.outputs[0]}", flush=True)
    if failures:
        raise AssetError("\n".join(failures))


def _run_one(step: Step, key: str, root: Path) -> None:
    with tempfile.TemporaryDirectory(dir=root, prefix=".step-") as scratch:
        targets = [Path(scratch, f"{index}-{PurePosixPath(name).name}") for index, name in enumerate(step.outputs)]
        if not cache.fetch(key, targets):
            step.make(*step.arguments, *targets)
            cache.store(key, targets)
        for target, output in zip(targets, step.outputs):
            (root / output).parent.mkdir(parents=True, exist_ok=True)
            target.replace(root / output)
