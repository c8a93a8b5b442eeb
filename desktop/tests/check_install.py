#!/usr/bin/env python3
"""Installs the desktop files into a temporary prefix and checks that they
fit together the way a desktop reads them: the menu entry names an icon that
is installed in every size, the software-centre entry names the menu entry,
the file type the menu entry opens is defined, and a desktop that sees the
prefix knows a saved project and offers Orvane to open it, with the tables
the install refreshed.

usage: check_install.py CMAKE INSTALL_SCRIPT SAVED_PROJECT
"""

import configparser
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from mime_detect import available_detectors, isolated_env, require_tool

APP_ID = "org.orvane.Orvane"
PROJECT = "application/x-orvane-project"
MIME_NS = "{http://www.freedesktop.org/standards/shared-mime-info}"
PNG_SIZES = (48, 128, 256)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def read_entry(path):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str  # keys are case-sensitive
    entry.read(path, encoding="utf-8")
    return entry["Desktop Entry"]


def check_layout(share, problems):
    """The menu entry, the icon and the metadata sit where desktops look."""
    entry_path = os.path.join(share, "applications", f"{APP_ID}.desktop")
    metainfo_path = os.path.join(share, "metainfo", f"{APP_ID}.metainfo.xml")
    mime_path = os.path.join(share, "mime", "packages", f"{APP_ID}.xml")
    for path in (entry_path, metainfo_path, mime_path):
        if not os.path.isfile(path):
            problems.append(f"not installed: {os.path.relpath(path, share)}")
    if problems:
        return None

    entry = read_entry(entry_path)
    icon = entry.get("Icon", "")
    hicolor = os.path.join(share, "icons", "hicolor")
    if not os.path.isfile(os.path.join(hicolor, "scalable", "apps", f"{icon}.svg")):
        problems.append(f"the menu entry's icon {icon!r} has no scalable SVG")
    for size in PNG_SIZES:
        png = os.path.join(hicolor, f"{size}x{size}", "apps", f"{icon}.png")
        if not os.path.isfile(png):
            problems.append(f"the menu entry's icon {icon!r} has no {size}x{size} PNG")
        elif png_size(png) != (size, size):
            problems.append(f"{os.path.relpath(png, share)} is {png_size(png)}, not {size}x{size}")

    component = ET.parse(metainfo_path).getroot()
    if component.findtext("id") != APP_ID:
        problems.append(f"the metainfo id is {component.findtext('id')!r}, not {APP_ID!r}")
    launchable = component.findtext("launchable[@type='desktop-id']")
    if not launchable or not os.path.isfile(os.path.join(share, "applications", launchable)):
        problems.append(f"the metainfo launches {launchable!r}, which is not installed")
    binary = component.findtext("provides/binary")
    program = entry.get("Exec", "").split()[0] if entry.get("Exec") else None
    if binary != program:
        problems.append(f"the menu entry starts {program!r}, the metainfo provides {binary!r}")

    defined = {t.get("type") for t in ET.parse(mime_path).getroot().iter(f"{MIME_NS}mime-type")}
    opened = [t for t in entry.get("MimeType", "").split(";") if t]
    provided = [m.text for m in component.iter("mediatype")]
    for kind, types in (("menu entry opens", opened), ("metainfo provides", provided)):
        if PROJECT not in types:
            problems.append(f"the {kind} no {PROJECT}")
    if PROJECT not in defined:
        problems.append(f"the installed file types do not define {PROJECT}")
    return entry_path


def check_desktop_sees_it(share, saved_project, problems):
    """A desktop whose data folders include the prefix knows a project by its
    name and offers Orvane for it."""
    detectors = available_detectors()
    with tempfile.TemporaryDirectory() as work:
        env = isolated_env(work, os.path.join(work, "data"),
                           share + ":" + (os.environ.get("XDG_DATA_DIRS")
                                          or "/usr/local/share:/usr/share"))
        project = os.path.join(work, "trip.orvane")
        shutil.copy(saved_project, project)
        for detector, detect in detectors.items():
            found = detect(project, env)
            if found != PROJECT:
                problems.append(f"{detector}: an installed desktop calls trip.orvane {found}")
        if "gio" in detectors:
            # GIO lists only programs it finds on PATH; this check installs
            # the desktop files alone, so a stand-in takes the program's place.
            bin_dir = os.path.join(work, "bin")
            os.makedirs(bin_dir)
            program = os.path.join(bin_dir, "orvane")
            with open(program, "w", encoding="utf-8") as f:
                f.write("#!/bin/sh\nexit 0\n")
            os.chmod(program, 0o755)
            env["PATH"] = bin_dir + os.pathsep + env.get("PATH", "")
            apps = subprocess.run(["gio", "mime", PROJECT], env=env, capture_output=True,
                                  text=True, check=True).stdout
            if f"{APP_ID}.desktop" not in apps:
                problems.append(f"gio offers no {APP_ID}.desktop for {PROJECT}:\n{apps}")


def main():
    cmake, install_script, saved_project = sys.argv[1:4]
    # The install refreshes the prefix's tables with these.
    require_tool("update-mime-database", "shared-mime-info")
    require_tool("update-desktop-database", "desktop-file-utils")
    problems = []
    with tempfile.TemporaryDirectory() as prefix:
        subprocess.run([cmake, f"-DCMAKE_INSTALL_PREFIX={prefix}", "-P", install_script],
                       check=True, capture_output=True)
        share = os.path.join(prefix, "share")
        if check_layout(share, problems) and not problems:
            check_desktop_sees_it(share, saved_project, problems)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
