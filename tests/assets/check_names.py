"""Checks that every file, sound id and text id that the code or the shipped data names is in the built assets.

Usage: check_names.py <asset folder>
"""

import re
import sys
from itertools import product
from pathlib import Path

SOURCE_FOLDER = Path(__file__).resolve().parents[2] / "src"
APP = "MeloDrift"
# The app's search paths, and the folder of the catalogue's sets
SEARCH_PATHS = ["", "fonts", "audioxlf", "json", "language", "ads", "audio_mid", "ipad", "json/objectMeta"]

FILE_NAME = re.compile(r".*\.(png|jpg|mp3|wav|mp4|ttf|json|xlf|fsh|vsh)")
# A piece that the code adds to something else, or a pattern that it fills in
PART_OF_NAME = re.compile(r"^[._/]|\{\d\}|^AdsInfo")
TOKEN = re.compile(r"""//.*|'(?:\\.|[^'\\\n])'|"((?:\\.|[^"\\\n])*)\"""")

ABSENT_ON_PURPOSE = {
    "iphone/app/common/splash_screen.png": "only looked for, to learn which sizes of art are shipped",
    "ipadhd/app/common/splash_screen.png": "the same; its presence would select another content scale",
    "DummyAudioNA": "asked for to see what an unknown sound id gives",
}


def code_of(stem: str) -> str:
    return "".join(path.read_text() for path in sorted(SOURCE_FOLDER.rglob(f"{stem}.*")))


def found_in(stem: str, pattern: str) -> list[str]:
    """What the pattern's group matches in a class's code. Finding nothing means that the code has changed shape."""
    found = re.findall(pattern, code_of(stem))
    if not found:
        sys.exit(f"{stem} no longer has anything like {pattern}")
    return found


def each(pattern: str, *choices) -> list[str]:
    return [pattern.format(*choice) for choice in product(*choices)]


def names_put_together(assets: Path) -> dict[str, list[str]]:
    """For each class that builds names from parts, all that it can build."""
    instruments = found_in("HomePageLayer", r'\{"(\w+)", "\w+"\}')
    key_sets = found_in("HomePageLayer", r'\{"\w+", "(\w+)"\}')
    keys = re.findall(r"\w+", found_in("HomePageLayer", r"kKeys\{(.*)\}")[0])
    looks = ["normal", "pressed"]
    buttons = found_in("ColoringToolBox", r'(?<!no)(?:Tool|Tab)Selector = "(\w+)"')
    smallest, largest, step = map(int, found_in("ColoringToolBox", r"k(?:\w+estBrush|BrushStep) = (\d+)"))
    pens = re.findall(r'"colorName": "(\w+)"', (assets / f"json/{APP}/pages/ColorScrollViewColorList.json").read_text())
    pictures = [path.stem for path in assets.glob("ipad/app/pictures/*.png") if "_" not in path.stem]
    languages = [path.name for path in assets.glob("language/*")]
    turn_frames = int(found_in("TransitionCrossFadeV2", r"kFrameCount = (\d+)")[0])
    image_call = r'image\("(\w+)"\)'
    return {
        "HomePageLayer": each("app/buttons/{}_{}.png", instruments, looks)
        + each("app/ui/{}/{}_{}.png", key_sets, keys, looks)
        + each("app/{}/{}.mp3", instruments, keys)
        + each("app/ui/{}.png", found_in("HomePageLayer", r'"(note_\d)"')),
        "GridLayouts": each(
            "{}button_{}.png", found_in("GridLayouts", r'loadGridMenu\("(.*)"'), found_in("GridLayouts", image_call)
        ),
        "BoardLayout": each("common/flyouts/parents/{}.png", found_in("BoardLayout", image_call)),
        "ColoringToolBox": each("app/buttons/{}_{}.png", buttons, ["normal", "selected"])
        + each("common/ui/brush_sizes/brush_size_{}.png", range(smallest, largest + 1, step))
        + each("app/colors/{}.mp3", pens),
        "TintWellPageLayer": each("app/pictures/{}_back.png", pictures) + each("app/animals/{}.mp3", pictures),
        "TransitionCrossFadeV2": each("app/tr/page_in/s{}.png", range(1, turn_frames + 1)),
        "BalloonLayer": each("common/balloons/{}.png", found_in("BalloonLayer", r'Start\{"(\w+)"')),
        "TraceableSprite": each("json/tracing_data/{}.json", [path.stem for path in assets.glob("ipad/letters/*")]),
        "ConfigurationBase": [f"config/{APP}.xlf"]
        + each("language/{0}/resource_{1}_{0}.xlf", languages, [APP, "ui"])
        + each("audioxlf/audio_{}_en.xlf", [APP, "ui"]),
        "AdList": [f"ads/{APP}AdsInfo.xlf"],
    }


def names_in_code():
    for path in sorted([*SOURCE_FOLDER.rglob("*.cpp"), *SOURCE_FOLDER.rglob("*.h")]):
        for text in TOKEN.findall(path.read_text()):
            if FILE_NAME.fullmatch(text) and not PART_OF_NAME.search(text):
                yield path.stem, text


def names_in_data(assets: Path):
    for path in sorted(assets.glob("*/**/*.json")):
        for text in re.findall(r'["=]([^"=&]+)(?=["&])', path.read_text()):
            if FILE_NAME.fullmatch(text):
                yield path.name, text
    for path in sorted(assets.glob("audioxlf/*.xlf")):
        for target in re.findall(r"<target>(.*?)</target>", path.read_text()):
            yield path.name, f"{target}.mp3"


def unknown_ids(assets: Path):
    def ids_in(tables: str) -> set[str]:
        return {found for path in assets.glob(tables) for found in re.findall(r'unit id="(.*?)"', path.read_text())}

    code = "".join(path.read_text() for path in SOURCE_FOLDER.rglob("*.cpp"))
    data = "".join(path.read_text() for path in assets.glob("json/**/*.json"))
    sounds = re.findall(r'(?:FromId|getAudio)\("(\w+)"', code) + re.findall(r'[aA]udioId": "(\w+)"', data)
    texts = re.findall(r'(?:getLocString|localised)\("(\w+)"', code) + re.findall(r'"clusterTitle": "(\w+)"', data)
    yield from (("sound id", name) for name in set(sounds) - ids_in("audioxlf/*_en.xlf"))
    yield from (("text id", name) for name in set(texts) - ids_in("language/en/*.xlf"))


def main(assets: Path) -> int:
    def exists(name: str) -> bool:
        return any((assets / folder / name).is_file() for folder in SEARCH_PATHS)

    names = {*names_in_code(), *names_in_data(assets)}
    names |= {(stem, name) for stem, built in names_put_together(assets).items() for name in built}
    missing = {(where, name) for where, name in names if not exists(name)} | set(unknown_ids(assets))

    found = [f"{where}: {name} is missing" for where, name in sorted(missing) if name not in ABSENT_ON_PURPOSE]
    needless = ABSENT_ON_PURPOSE.keys() - {name for _, name in missing}
    found += [f"{name} is listed as absent, but is there or is no longer named" for name in sorted(needless)]
    print("\n".join(found) or f"all {len({name for _, name in names})} file names are accounted for")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
