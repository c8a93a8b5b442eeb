#!/usr/bin/env python3
"""Checks that a translation covers the sources: lupdate is run over the
sources into a copy of the .ts (the .ts itself is left alone), then every
message of the copy must have a finished translation that keeps the
source's placeholders (%1, %2, ...).

usage: check_translations.py LUPDATE SOURCE_FOLDER TS_FILE
Lists each problem as context: source and ends with status 1 when any.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d+)")


def problems_in(ts_path):
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = translation.text if translation is not None else None
            where = f"{name}: {source!r}"
            if translation is None or translation.get("type") == "unfinished" or not text:
                found.append(f"{where} has no finished translation")
            elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                found.append(f"{where} -> {text!r} does not keep the placeholders")
    return found


def main(lupdate, sources, ts_file):
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(ts_file))
        shutil.copyfile(ts_file, copy)
        run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I",
                              sources, sources, "-ts", copy], capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            print("translations: lupdate failed")
            return 1
        found = problems_in(copy)
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} problem(s) in {ts_file}: run scripts/update-translations, then "
              "translate with Qt Linguist")
        return 1
    print(f"translations: {ts_file} translates every text of {sources}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
