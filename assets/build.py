#!/usr/bin/python3
"""Turns the sources in this folder into the files that the app loads. See README.md."""

import argparse
import sys
from pathlib import Path

from tool import kinds, runner
from tool.step import AssetError


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, metavar="DIR", help="the asset root to fill")
    parser.add_argument("--only", metavar="GLOB", help="build just the outputs that match, e.g. 'ipad/app/piano/*'")
    arguments = parser.parse_args()
    try:
        runner.build(kinds.all_steps(), arguments.out.resolve(), arguments.only)
    except AssetError as error:
        print(f"assets: error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
