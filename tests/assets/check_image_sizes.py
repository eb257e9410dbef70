"""Checks that every shipped picture and video frame has no more pixels than the app takes.

Usage: check_image_sizes.py <asset folder>
"""

import re
import struct
import subprocess
import sys
from pathlib import Path

IMAGE_HEADER = Path(__file__).resolve().parents[2] / "src/engine/render/Image.h"
PNG_SIZE = slice(16, 24)  # width and height in the header chunk, which comes first


def largest_area() -> int:
    found = re.search(r"kLargestArea = std::size_t\{(\d+)\} \* (\d+);", IMAGE_HEADER.read_text())
    if not found:
        sys.exit("Image.h no longer states kLargestArea as it did")
    return int(found[1]) * int(found[2])


def png_size(path: Path) -> tuple[int, int]:
    with path.open("rb") as file:
        return struct.unpack(">II", file.read(PNG_SIZE.stop)[PNG_SIZE])


def video_size(path: Path) -> tuple[int, int]:
    command = ["ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=width,height"]
    shown = subprocess.run([*command, "-of", "csv=p=0", path], capture_output=True, check=True, text=True).stdout
    width, height = shown.split(",")
    return int(width), int(height)


def main(assets: Path) -> int:
    most = largest_area()
    sizes = {path: png_size(path) for path in assets.rglob("*.png")}
    sizes |= {path: video_size(path) for path in assets.rglob("*.mp4")}
    found = [
        f"{path.relative_to(assets)} has {width} x {height} pixels, more than {most}"
        for path, (width, height) in sorted(sizes.items())
        if width * height > most
    ]
    print("\n".join(found) or f"{len(sizes)} pictures and videos have at most {most} pixels each")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
