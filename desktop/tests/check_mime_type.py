#!/usr/bin/env python3
"""A saved project is known as an Orvane project by the desktop: under its
own .orvane name, and by its content when it was renamed (e.g. to .json, as
mail programs and downloads sometimes do). Other JSON stays JSON.

usage: check_mime_type.py MIME_PACKAGE SAVED_PROJECT
"""

import os
import shutil
import sys
import tempfile

from mime_detect import available_detectors, build_database, isolated_env, require_tool

PROJECT = "application/x-orvane-project"
JSON = "application/json"


def compact(text):
    """The project as a compact writer would put it: no indentation and no
    space after the colons."""
    lines = [line.strip() for line in text.splitlines()]
    return "".join(line.replace('": ', '":', 1) for line in lines)


def main():
    package, saved_project = sys.argv[1:3]
    require_tool("update-mime-database", "shared-mime-info")
    detectors = available_detectors()
    with open(saved_project, encoding="utf-8") as f:
        project = f.read()

    with tempfile.TemporaryDirectory() as work:
        data_home = os.path.join(work, "data")
        os.makedirs(os.path.join(data_home, "mime", "packages"))
        shutil.copy(package, os.path.join(data_home, "mime", "packages"))
        env = isolated_env(work, data_home,
                           os.environ.get("XDG_DATA_DIRS") or "/usr/local/share:/usr/share")
        build_database(os.path.join(data_home, "mime"), env)

        # (file name, content, what the desktop must call it)
        cases = [
            ("trip.orvane", project, PROJECT),
            ("trip.json", project, PROJECT),
            ("trip", project, PROJECT),
            ("compact.json", compact(project), PROJECT),
            ("other-format.json",
             '{\n    "format": "another-program",\n    "name": "orvane-project"\n}\n', JSON),
            ("settings.json", '{\n    "format": 3,\n    "title": "trip"\n}\n', JSON),
        ]
        failures = []
        for name, content, expected in cases:
            path = os.path.join(work, name)
            with open(path, "w", encoding="utf-8") as f:
                f.write(content)
            for detector, detect in detectors.items():
                found = detect(path, env)
                if found != expected:
                    failures.append(f"{detector}: {name} is {found}, expected {expected}")

        with open(os.path.join(data_home, "mime", "subclasses"), encoding="utf-8") as f:
            if f"{PROJECT} {JSON}" not in f.read().splitlines():
                failures.append(f"{PROJECT} is not a kind of {JSON}")

    for failure in failures:
        print(failure)
    print(f"checked with {', '.join(detectors)}: {len(failures)} problem(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
