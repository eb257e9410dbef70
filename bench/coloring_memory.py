#!/usr/bin/env python3
"""How much memory the real app holds while a child colours, and after the child has left the coloring page.

It starts the release build's launcher in an X server of its own, with the real mixer and no sound card, and plays as a
child would, with the mouse: strokes and bucket taps on the picture, pens, tools, and now and then another picture. A
child touches the screen about once every two seconds, and the script plays `--pace` times as fast, so that its
default six minutes stand for an hour of coloring. Memory is read from outside, in /proc/PID/status.

    bench/coloring_memory.py                          # an hour of coloring, in six minutes
    bench/coloring_memory.py --minutes 60 --pace 1    # the hour itself

It prints the piano's level, the coloring page's at each minute of play, and the level a minute after the child went
back to the piano, each beside its target.
"""

import argparse
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WIDTH, HEIGHT = 1366, 768
PANORAMA = "appprotocol://page?id=TintWell.PanoramaPageLayer&panoId=SnuggleBeastCatagoryPano"

# Places in window pixels at 1366x768, from the top left.
PIANO_KEYS = [(200 + 138 * key, 420) for key in range(8)]
INSTRUMENTS = [(370 + 156 * instrument, 230) for instrument in range(5)]
PICTURE_TILES = [(970, 260), (970, 510), (1250, 260), (1250, 510)]  # the four that show without scrolling
PENS = [(1180, 40 + 75 * pen) for pen in range(9)]
TOOLS = {"undo": (1310, 60), "redo": (1310, 170), "clear": (1310, 275), "save": (1310, 375),
         "eraser": (1310, 490), "bucket": (1310, 590), "brush": (1310, 695)}
PAPER = (20, 130, 1080, 760)  # left, top, right, bottom: clear of the back button in the top left corner

TOUCHES_PER_CHILD_MINUTE = 30
CHILD_MINUTES_PER_PICTURE = 10  # on average, then back to the panorama for another
LAUNCH_SECONDS = 6  # from starting the launcher to a page that takes touches, with room to spare
PAGE_SECONDS = 2  # for a page change, and the pictures that it loads
TARGET_CLIMB_MB = 30  # above the level at the fifth minute of coloring
TARGET_ABOVE_PIANO_MB = 30  # a minute after leaving the coloring page
MEASURED_FROM_MINUTE = 5


@dataclass
class Memory:
    resident: float  # VmRSS, in MB
    peak: float  # VmHWM, in MB


def read_memory(pid: int) -> Memory:
    fields = {}
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        name, _, value = line.partition(":")
        fields[name] = value
    return Memory(float(fields["VmRSS"].split()[0]) / 1024, float(fields["VmHWM"].split()[0]) / 1024)


class Desktop:
    """An X server of the script's own, and xdotool to act on it."""

    def __init__(self):
        reading, writing = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writing), "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
            pass_fds=[writing], stderr=subprocess.DEVNULL)
        os.close(writing)
        with os.fdopen(reading) as answer:
            self.display = ":" + answer.readline().strip()

    def close(self):
        self.server.terminate()
        self.server.wait()

    def act(self, *commands: str):
        subprocess.run(["xdotool", *commands], env={**os.environ, "DISPLAY": self.display}, check=True)

    def tap(self, place):
        self.act("mousemove", *map(str, place), "click", "1")

    def stroke(self, points, seconds: float):
        pause = f"{seconds / len(points):.3f}"
        commands = ["mousemove", *map(str, points[0]), "mousedown", "1"]
        for point in points[1:]:
            commands += ["sleep", pause, "mousemove", *map(str, point)]
        self.act(*commands, "mouseup", "1")

    def back(self):
        self.act("key", "Escape")


class App:
    """The launcher, which becomes the Java VM: its process id is the app's."""

    def __init__(self, build: Path, desktop: Desktop, data: Path, log, address: str = ""):
        command = [str(build / "melodrift"), "--data-dir", str(data)] + (["--open", address] if address else [])
        environment = {**os.environ, "DISPLAY": desktop.display, "SDL_AUDIODRIVER": "dummy"}
        self.process = subprocess.Popen(command, env=environment, stdout=log, stderr=log)
        time.sleep(LAUNCH_SECONDS)
        if self.process.poll() is not None:
            sys.exit(f"The app ended at launch, with code {self.process.returncode}")

    def memory(self) -> Memory:
        if self.process.poll() is not None:
            sys.exit(f"The app ended, with code {self.process.returncode}")
        return read_memory(self.process.pid)

    def close(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Child:
    """Random, but seeded: the same seed plays the same game."""

    def __init__(self, desktop: Desktop, seed: int, pace: float):
        self.desktop = desktop
        self.random = random.Random(seed)
        self.pace = pace
        self.touches = 0

    def wait(self, child_seconds: float):
        time.sleep(child_seconds / self.pace)

    def pick_picture(self):
        self.desktop.tap(self.random.choice(PICTURE_TILES))
        time.sleep(PAGE_SECONDS)

    def anywhere_on_paper(self):
        left, top, right, bottom = PAPER
        return self.random.randint(left, right), self.random.randint(top, bottom)

    def scribble(self):
        x, y = self.anywhere_on_paper()
        points = [(x, y)]
        for _ in range(self.random.randint(4, 16)):
            x = min(max(x + self.random.randint(-60, 60), PAPER[0]), PAPER[2])
            y = min(max(y + self.random.randint(-60, 60), PAPER[1]), PAPER[3])
            points.append((x, y))
        self.desktop.stroke(points, self.random.uniform(0.5, 1.5) / self.pace)

    def play(self, child_minutes: float, every_minute):
        """Calls `every_minute(minute)` at the end of each minute of the child's."""
        moves = [(40, self.scribble),
                 (25, lambda: self.desktop.tap(self.anywhere_on_paper())),
                 (20, lambda: self.desktop.tap(self.random.choice(PENS))),
                 (14, lambda: self.desktop.tap(self.random.choice(list(TOOLS.values()))))]
        weights = [weight for weight, _ in moves]
        change_chance = 1 / (CHILD_MINUTES_PER_PICTURE * TOUCHES_PER_CHILD_MINUTE)
        started = time.monotonic()
        minute = 0
        self.pick_picture()
        while minute < child_minutes:
            if self.random.random() < change_chance:
                self.desktop.back()
                time.sleep(PAGE_SECONDS)
                self.pick_picture()
            else:
                self.random.choices(moves, weights)[0][1]()
            self.touches += 1
            # Touches come at the child's pace, however long xdotool takes over each.
            due = started + self.touches * 60 / TOUCHES_PER_CHILD_MINUTE / self.pace
            time.sleep(max(0.0, due - time.monotonic()))
            if self.touches % TOUCHES_PER_CHILD_MINUTE == 0:
                minute += 1
                every_minute(minute)


def piano_level(build: Path, desktop: Desktop, data: Path, log) -> Memory:
    """After every key of every instrument, as the bench's peak memory figure has it."""
    app = App(build, desktop, data, log)
    try:
        for instrument in INSTRUMENTS:
            desktop.tap(instrument)
            for key in PIANO_KEYS:
                time.sleep(0.06)
                desktop.tap(key)
        time.sleep(1)
        return app.memory()
    finally:
        app.close()


def build_app():
    subprocess.run(["bash", "-c", 'source scripts/common.sh && build release melodrift >&2'], cwd=ROOT, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--minutes", type=float, default=60, help="of a child's coloring (default 60)")
    parser.add_argument("--pace", type=float, default=10, help="times a child's pace (default 10)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--settle", type=float, default=60, help="seconds after leaving the page (default 60)")
    parser.add_argument("--log", type=argparse.FileType("w"), default=subprocess.DEVNULL,
                        help="a file for what the app writes")
    parser.add_argument("--build", type=Path, default=ROOT / "build/release",
                        help="a folder with the launcher, its library and its assets; given, nothing is built")
    options = parser.parse_args()
    if options.build == parser.get_default("build"):
        build_app()

    desktop = Desktop()
    try:
        with tempfile.TemporaryDirectory() as data:
            piano = piano_level(options.build, desktop, Path(data), options.log)
            print(f"piano page, after every key:       {piano.resident:6.1f} MB  (peak {piano.peak:.1f})", flush=True)

            app = App(options.build, desktop, Path(data), options.log, PANORAMA)
            levels = {}

            def note(minute):
                levels[minute] = app.memory()
                print(f"coloring, minute {minute:3d}:              {levels[minute].resident:6.1f} MB"
                      f"  (peak {levels[minute].peak:.1f})", flush=True)

            child = Child(desktop, options.seed, options.pace)
            child.play(options.minutes, note)
            for _ in range(2):  # to the panorama, then the piano
                desktop.back()
                time.sleep(PAGE_SECONDS)
            time.sleep(max(0.0, options.settle - 2 * PAGE_SECONDS))
            after = app.memory()
            app.close()
    finally:
        desktop.close()

    start = levels.get(MEASURED_FROM_MINUTE, levels[min(levels)])
    later = [memory.resident for minute, memory in levels.items() if minute >= MEASURED_FROM_MINUTE] or [start.resident]
    climb = max(later) - start.resident
    above_piano = after.resident - piano.resident
    print(f"on the piano {options.settle:.0f} s after leaving:     {after.resident:6.1f} MB  (peak {after.peak:.1f})")
    print(f"{child.touches} touches; the most above minute {MEASURED_FROM_MINUTE}: {climb:+.1f} MB"
          f" (target {TARGET_CLIMB_MB}); after leaving, above the piano: {above_piano:+.1f} MB"
          f" (target {TARGET_ABOVE_PIANO_MB})")
    return 0 if climb <= TARGET_CLIMB_MB and above_piano <= TARGET_ABOVE_PIANO_MB else 1


if __name__ == "__main__":
    sys.exit(main())
