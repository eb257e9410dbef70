#!/usr/bin/python3
"""Runs a copy of the asset tool on a few small sources. It needs no built assets, and ignores its arguments."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
KINDS_UNDER_TEST = {"__init__.py", "data.py", "images.py", "sounds.py"}
TILE = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5">%s</svg>'


class AssetTool(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.home / "out"
        shutil.copytree(ASSETS / "tool", self.home / "tool")
        for name in ("build.py", "palette.toml"):
            shutil.copy(ASSETS / name, self.home)
        for kind in (self.home / "tool/kinds").glob("*.py"):
            if kind.name not in KINDS_UNDER_TEST:
                kind.unlink()
        self.write("art/_dot.svg", '<circle r="3" fill="{{body.dark}}"/>')
        self.write("art/ui/key.svg", TILE % "{{include _dot.svg}}")
        self.write("art/ui/key.toml", 'out = "{{body}}.png"\neach.body = ["red", "teal"]')
        self.write("data/json/page.json", "{}")

    def write(self, name: str, text: str):
        (self.home / name).parent.mkdir(parents=True, exist_ok=True)
        (self.home / name).write_text(text, encoding="utf-8")

    def build(self, **environment) -> subprocess.CompletedProcess:
        environment = os.environ | {"XDG_CACHE_HOME": str(self.home / "cache")} | environment
        command = [sys.executable, self.home / "build.py", "--out", self.out]
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def built(self) -> dict[str, bytes]:
        return {path.relative_to(self.out).as_posix(): path.read_bytes() for path in self.out.rglob("[!.]*.*")}

    def test_rebuilds_only_what_a_change_reaches_and_removes_what_is_stale(self):
        self.build()
        first = self.built()
        self.assertEqual(set(first), {"ipad/ui/red.png", "ipad/ui/teal.png", "json/page.json"})
        self.assertEqual(struct.unpack_from(">II", first["ipad/ui/red.png"], 16), (24, 12))
        self.assertNotEqual(first["ipad/ui/red.png"], first["ipad/ui/teal.png"])
        self.assertEqual(self.build().stdout, "")

        self.write("art/_dot.svg", '<circle r="5" fill="{{body}}"/>')
        self.write("art/ui/key.toml", 'out = "red.png"\nbody = "red"')
        self.assertEqual(self.build().stdout, "assets: [1/1] ipad/ui/red.png\n")
        self.assertEqual(set(self.built()), {"ipad/ui/red.png", "json/page.json"})
        self.assertNotEqual(self.built()["ipad/ui/red.png"], first["ipad/ui/red.png"])

    def test_the_cache_stands_in_for_the_renderer_and_is_optional(self):
        self.build()
        first = self.built()
        for environment in ({"PATH": ""}, {"XDG_CACHE_HOME": os.devnull}):
            with self.subTest(environment):
                shutil.rmtree(self.out)
                self.assertEqual(self.build(**environment).returncode, 0)
                self.assertEqual(self.built(), first)

    def test_a_faulty_source_fails_every_run_and_is_named(self):
        short_bar = '[[sound]]\nout = "a.mp3"\nbar = 4\ntracks = [{ instrument = "harp", notes = "C4:3 |" }]'
        for name, text, complaint in [
            ("art/typo.svg", TILE % "{{rde}}", "rde"),
            ("art/open.svg", TILE % "{{if red}}", "has no {{end}}"),
            ("art/broken.svg", "<svg", "rsvg-convert failed"),
            ("data/ipad/ui/red.png", "", "made by both"),
            ("sound/tune.toml", short_bar, "bar 1 ends on beat 3"),
        ]:
            with self.subTest(name):
                self.write(name, text)
                results = [self.build(), self.build()]
                (self.home / name).unlink()
                for result in results:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(name, result.stderr)
                    self.assertIn(complaint, result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
