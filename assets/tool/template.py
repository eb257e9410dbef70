"""The {{...}} tags of SVG sources and recipes: values, palette colours, choices, loops and shared parts."""

import functools
import itertools
import math
import re
from collections.abc import Iterator
from pathlib import Path

from .step import ASSETS, AssetError, read_toml

ART = ASSETS / "art"
TAG = re.compile(r"\{\{\s*(.*?)\s*\}\}", re.DOTALL)
HEX_COLOUR = re.compile(r"#[0-9a-fA-F]{6}")


class Colour(str):
    """Reads as "#rrggbb". Shades lean towards the ink rather than black, which keeps them lively."""

    def mix(self, other: str, amount: float) -> "Colour":
        pairs = zip(bytes.fromhex(self[1:]), bytes.fromhex(colour(other)[1:]))
        return Colour("#" + bytes(round(own + (theirs - own) * amount) for own, theirs in pairs).hex())

    light = property(lambda self: self.mix("white", 0.35))
    lighter = property(lambda self: self.mix("white", 0.65))
    dark = property(lambda self: self.mix("ink", 0.2))
    darker = property(lambda self: self.mix("ink", 0.42))


class ColourName(str):
    """A value such as "red": a plain word in file names and comparisons, a colour when shaded or drawn."""

    def __getattr__(self, shade: str):
        return getattr(PALETTE[self], shade)


PALETTE = {name: Colour(value) for name, value in read_toml(ASSETS / "palette.toml").items()}


def colour(name: str) -> Colour:
    """The colour for a palette name or "#rrggbb"."""
    return PALETTE.get(name) or Colour(name)


GLOBALS = {
    "__builtins__": {},
    **{function.__name__: function for function in (abs, enumerate, int, len, max, min, range, round, zip, colour)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "sqrt": math.sqrt,
    "dict": dict,
    **PALETTE,
}


def expand_file(path: Path, values: dict | None = None) -> str:
    """The text of an SVG source with its tags filled in."""
    try:
        return _render(_parse(_read(path)), _scope(values or {}), path.parent)
    except AssetError as error:
        raise AssetError(f"{path}: {error}") from error


def expand_name(text: str, values: dict) -> str:
    """Fills the tags of a file name or other plain text, where "red" stays a word."""
    return TAG.sub(lambda tag: str(_evaluate(tag[1], _scope(values))), text)


def combinations(entry: dict) -> Iterator[dict]:
    """The entry once for each combination of the lists in its `each` table. A table in a list sets several values."""
    each = entry.get("each", {})
    for choice in itertools.product(*each.values()):
        values = {name: value for name, value in entry.items() if name != "each"}
        for name, value in zip(each, choice):
            values.update(value if isinstance(value, dict) else {name: value})
        yield values


@functools.cache
def _read(path: Path) -> str:
    return path.read_text(encoding="utf-8")


@functools.cache
def _parse(text: str) -> list:
    """A list of text and (keyword, expression, body, else-body) nodes."""
    root: list = []
    bodies, blocks = [root], []
    for index, piece in enumerate(TAG.split(text)):
        keyword, _, rest = piece.partition(" ")
        if index % 2 == 0:
            bodies[-1].append(piece)
        elif keyword in ("if", "for"):
            blocks.append((keyword, rest, [], []))
            bodies[-1].append(blocks[-1])
            bodies.append(blocks[-1][2])
        elif piece in ("else", "end") and not blocks:
            raise AssetError(f"{{{{{piece}}}}} has no {{{{if}}}} or {{{{for}}}}")
        elif piece == "else":
            bodies[-1] = blocks[-1][3]
        elif piece == "end":
            blocks.pop()
            bodies.pop()
        else:
            bodies[-1].append((keyword, rest, [], []) if keyword in ("include", "set") else ("value", piece, [], []))
    if blocks:
        raise AssetError(f"{{{{{blocks[-1][0]} {blocks[-1][1]}}}}} has no {{{{end}}}}")
    return root


def _render(nodes: list, scope: dict, folder: Path) -> str:
    text = []
    for node in nodes:
        if isinstance(node, str):
            text.append(node)
            continue
        keyword, expression, body, otherwise = node
        if keyword == "value":
            text.append(_as_text(_evaluate(expression, scope)))
        elif keyword == "set":
            scope.update(_assignments(expression, scope))
        elif keyword == "if":
            text.append(_render(body if _evaluate(expression, scope) else otherwise, scope, folder))
        elif keyword == "for":
            names, _, items = expression.partition(" in ")
            names = [name.strip() for name in names.split(",")]
            for item in _evaluate(items, scope):
                values = zip(names, item if len(names) > 1 else [item])
                text.append(_render(body, scope | _typed(dict(values)), folder))
        else:
            text.append(_include(expression, scope, folder))
    return "".join(text)


def _include(expression: str, scope: dict, folder: Path) -> str:
    name, *assignments = expression.split(maxsplit=1)
    name = re.sub(r"\$(\w+)", lambda variable: str(_evaluate(variable[1], scope)), name)
    path = next((base / name for base in (folder, ART) if (base / name).is_file()), None)
    if path is None:
        raise AssetError(f"cannot find {name} beside the source or under {ART}")
    try:
        return _render(_parse(_read(path)), scope | _assignments("".join(assignments), scope), path.parent)
    except AssetError as error:
        raise AssetError(f"in {name}: {error}") from error


def _assignments(expression: str, scope: dict) -> dict:
    return _typed(_evaluate(f"dict({expression})", scope))


def _scope(values: dict) -> dict:
    return GLOBALS | _typed(values)


def _typed(values: dict) -> dict:
    def typed(value):
        if type(value) is not str:
            return value
        if value in PALETTE:
            return ColourName(value)
        return Colour(value) if HEX_COLOUR.fullmatch(value) else value

    return {name: typed(value) for name, value in values.items()}


@functools.cache
def _compile(expression: str):
    return compile(expression, "<tag>", "eval")


def _evaluate(expression: str, scope: dict):
    try:
        return eval(_compile(expression), scope)  # Sources are part of the build, trusted like its code.
    except Exception as error:
        raise AssetError(f"{{{{{expression}}}}}: {error}") from error


def _as_text(value) -> str:
    if isinstance(value, float):
        return f"{round(value, 4):g}"
    return PALETTE[value] if isinstance(value, ColourName) else str(value)
