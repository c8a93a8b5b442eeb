"""Asks the desktop's own file-type detectors what a file is.

GIO answers for GNOME, GTK programs and most file managers; `mimetype`
(File::MimeInfo) answers for xdg-mime outside GNOME and KDE. Both read the
shared-mime-info database under XDG_DATA_HOME and XDG_DATA_DIRS.
"""

import os
import shutil
import subprocess
import sys


def _gio(path, env):
    out = subprocess.run(["gio", "info", "-a", "standard::content-type", path],
                         env=env, capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        line = line.strip()
        if line.startswith("standard::content-type:"):
            return line.split(":", 3)[-1].strip()
    return None


def _mimetype(path, env):
    return subprocess.run(["mimetype", "--brief", path], env=env, capture_output=True,
                          text=True, check=True).stdout.strip()


DETECTORS = {"gio": _gio, "mimetype": _mimetype}


def available_detectors():
    """The detectors installed here; without any the check is skipped (77)."""
    found = {name: f for name, f in DETECTORS.items() if shutil.which(name)}
    if not found:
        print("skipped: neither gio (libglib2.0-bin) nor mimetype (libfile-mimeinfo-perl) "
              "is installed (scripts/bootstrap installs them)")
        sys.exit(77)
    return found


def isolated_env(work, data_home, data_dirs):
    """An environment that sees only the given data folders plus the system's
    own, and keeps caches and settings inside `work`."""
    env = dict(os.environ)
    env.update({
        "XDG_DATA_HOME": data_home,
        "XDG_DATA_DIRS": data_dirs,
        "XDG_CACHE_HOME": os.path.join(work, "cache"),
        "XDG_CONFIG_HOME": os.path.join(work, "config"),
        "HOME": os.path.join(work, "home"),
        "GIO_USE_VFS": "local",
    })
    return env


def require_tool(name, package):
    if not shutil.which(name):
        print(f"skipped: {name} is not installed ({package}; scripts/bootstrap installs it)")
        sys.exit(77)


def build_database(mime_dir, env):
    subprocess.run(["update-mime-database", mime_dir], env=env, check=True,
                   capture_output=True)
