#!/bin/sh
# The installed program: installs the build into a temporary prefix, makes
# the prefix read-only, and runs the installed program with a fresh home:
# it lists the template store, makes a short album, and writes nothing under
# the prefix (its working folder is the user's data folder).
# Usage: installed_program.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
test -x "$prefix/bin/orvane"
test -d "$prefix/share/orvane/smxcwjj/wj_0_or_2/wjj_02"
# The windows' translations, where the installed program looks for them.
test -s "$prefix/share/orvane/translations/orvane_en.qm"

# Read-only for everyone (root ignores the mode bits, so the listing of the
# prefix before and after is compared as well).
chmod -R a-w "$prefix"
listing() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
listing > "$work/before.txt"

export HOME="$work/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"
cd "$work"

"$prefix/bin/orvane" --version | grep -q '^orvane '
"$prefix/bin/orvane" --help | grep -q -- '--lang'
"$prefix/bin/orvane" templates --json > templates.json
python3 -c 'import json, sys; t = json.load(open(sys.argv[1])); assert len(t["catalogue"]) >= 60, len(t["catalogue"])' templates.json
test -d "$HOME/.local/share/orvane/smxcwjj/wj_0_or_2/wjj_02"

"$prefix/bin/orvane" make --photos "$source/assets/photos/01_aqua.jpg" \
    --format mp4 --size 320x176 --quality normal -o "$work/album" 2> make.log
test -s "$work/album.mp4"

listing > "$work/after.txt"
if ! cmp -s "$work/before.txt" "$work/after.txt"; then
    echo "the installed program wrote under its prefix:" >&2
    diff "$work/before.txt" "$work/after.txt" >&2 || true
    exit 1
fi
echo "installed program: store listed, album made, nothing written under $prefix"
