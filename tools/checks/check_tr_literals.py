#!/usr/bin/env python3
"""Finds Chinese string literals in the windows' sources that do not go
through the translation: every text a window shows is written in tr(),
QCoreApplication::translate(context, ...), QT_TRANSLATE_NOOP(context, ...)
or QT_TR_NOOP(...). Literals that are data rather than text to read (file
names, font names) are listed in EXCEPTIONS with the reason.

A translated text kept in a variable at namespace scope is a fault too: it
is made before the program installs its translation, so it stays Chinese.

usage: check_tr_literals.py FOLDER... (e.g. src/gui src/app)
Prints each stray literal as file:line and ends with status 1 when any.
"""
import pathlib
import re
import sys

# (file name, literal without quotes): why it is not translated.
EXCEPTIONS = {
    ("text_effect_window.cpp", "黑体"): "the default font's family name, stored in the project",
    ("lyric_settings_window.cpp", "黑体"): "the default font's family name, stored in the project",
    ("karaoke_style_window.cpp", "黑体"): "the default font's family name, stored in the project",
    ("lyric_settings_window.cpp", "宋体"): "the sample lyric's font family name",
    ("karaoke_editor_window.cpp", "甜蜜蜜.ksc"): "the sample song's file name on disk",
    ("media_commands.cpp", "甜蜜蜜.mp3"): "the sample song's file name on disk",
    ("media_commands.cpp", "甜蜜蜜.lrc"): "the sample song's file name on disk",
}

CJK = re.compile(r"[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")
# A string literal (with an optional u8/u/L prefix), a comment, or a char.
TOKEN = re.compile(r'(?:u8|u|L)?"(?:[^"\\\n]|\\.)*"|//[^\n]*|/\*.*?\*/|\'(?:[^\'\\\n]|\\.)*\'',
                   re.S)
# What may stand before the first of a run of adjacent literals.
OPENERS = re.compile(
    r"(?:\btr\s*\(|\bQT_TR_NOOP\s*\(|"
    r"\btranslate\s*\(\s*\"[^\"]*\"\s*,|\bQT_TRANSLATE_NOOP\s*\(\s*\"[^\"]*\"\s*,)\s*$")


def stray_literals(text):
    """(line, literal) of every Chinese literal outside a translation call."""
    found = []
    run_start = None  # where the current run of adjacent literals starts
    previous_end = None
    for m in TOKEN.finditer(text):
        token = m.group(0)
        if token.startswith(("//", "/*", "'")):
            continue
        # A literal continuing a run (only blanks and comments between).
        between = text[previous_end:m.start()] if previous_end is not None else None
        if between is None or re.sub(r"//[^\n]*|/\*.*?\*/", "", between, flags=re.S).strip():
            run_start = m.start()
        previous_end = m.end()
        if not CJK.search(token):
            continue
        before = text[max(0, run_start - 200):run_start]
        before = re.sub(r"//[^\n]*", "", before)
        if OPENERS.search(before):
            continue
        found.append((text.count("\n", 0, m.start()) + 1, token))
    return found


# A namespace-scope variable (at the start of a line) set from a translation.
EARLY = re.compile(r"^(?!namespace|class|struct|enum|union)(?:static\s+)?(?:const\s+)?[\w:<>]+"
                   r"\s+\w+\s*(?:=|\{)[^;{}]*?(?:\btr|\btranslate)\s*\(", re.M)


def early_translations(text):
    """Lines of namespace-scope variables set from a translation."""
    return [text.count("\n", 0, m.start()) + 1 for m in EARLY.finditer(text)]


def main(folders):
    problems = 0
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = path.read_text(encoding="utf-8")
            for line, literal in stray_literals(text):
                bare = literal[literal.index("\"") + 1:-1]
                if (path.name, bare) in EXCEPTIONS:
                    continue
                print(f"{path}:{line}: {literal} is not translated (tr(), translate() or "
                      "QT_TRANSLATE_NOOP())")
                problems += 1
            for line in early_translations(text):
                print(f"{path}:{line}: translated before the translation is installed (make "
                      "it in a function)")
                problems += 1
    if problems:
        print(f"{problems} untranslated Chinese text(s)")
        return 1
    print("every Chinese literal of the windows goes through the translation")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1:]))
