"""The XLIFF tables: the texts of strings/<table>.toml in every language, and the ids of the sounds."""

from collections.abc import Iterator
from pathlib import Path, PurePosixPath
from xml.etree import ElementTree

from ..step import ASSETS, AssetError, Step, read_toml
from . import sounds

LANGUAGES = ("en", "ar", "de", "es", "fr", "hu", "it", "ja", "ko", "pl", "pt", "ru", "tr", "zh")
ID_PREFIXES = {"app/sfx": "", "app/colors": "color_"}  # by folder; the rest of a sound's id is its name
SHARED_SOUNDS = "interface.toml"

Unit = tuple[str, str, str]  # id, source, target


def steps() -> Iterator[Step]:
    for source in sorted((ASSETS / "strings").glob("*.toml")):
        yield from _string_tables(source)
    yield from _audio_tables()


def _string_tables(source: Path) -> Iterator[Step]:
    texts = read_toml(source)
    for name, translations in texts.items():
        if wrong := set(translations) ^ set(LANGUAGES):
            raise AssetError(f"{source}: {name} has missing or unknown languages: {', '.join(sorted(wrong))}")
    for language in LANGUAGES:
        units = [(name, translations["en"], translations[language]) for name, translations in texts.items()]
        yield Step(source, [f"language/{language}/resource_{source.stem}_{language}.xlf"], _write, (language, units))


def _audio_tables() -> Iterator[Step]:
    """Only English ones, which serve every language that has none of its own."""
    tables: dict[str, list[Unit]] = {"ui": [], "MeloDrift": []}
    for step in sounds.steps():
        file = PurePosixPath(step.outputs[0]).relative_to(sounds.AUDIO_FOLDER).with_suffix("")
        if (prefix := ID_PREFIXES.get(str(file.parent))) is not None:
            table = "ui" if step.source.name == SHARED_SOUNDS else "MeloDrift"
            tables[table].append((prefix + file.name, file.name, str(file)))
    for name, units in tables.items():
        yield Step(ASSETS / "sound", [f"audioxlf/audio_{name}_en.xlf"], _write, ("en", units))


def _write(language: str, units: list[Unit], target: Path) -> None:
    add = ElementTree.SubElement
    root = ElementTree.Element("xliff", version="1.2", xmlns="urn:oasis:names:tc:xliff:document:1.2")
    about = {"original": "MeloDrift", "datatype": "plaintext", "source-language": "en", "target-language": language}
    group = add(add(add(root, "file", about), "body"), "group")
    for name, source, translation in units:
        unit = add(group, "trans-unit", id=name)
        add(unit, "source").text = source
        add(unit, "target").text = translation
    ElementTree.indent(root)
    ElementTree.ElementTree(root).write(target, encoding="utf-8", xml_declaration=True)
