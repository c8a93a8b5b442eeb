#!/bin/sh
# The PNG icons are the SVG rendered at their size: renders the SVG again
# and compares, so that an edited SVG is not shipped with stale PNGs
# (icons/render-pngs.sh renders them).
# usage: check-icons.sh ICONS_DIR
set -eu
icons=$1
for tool in rsvg-convert compare; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (scripts/bootstrap installs librsvg2-bin and imagemagick)"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for size in 48 128 256; do
    png="$icons/${size}x${size}/org.orvane.Orvane.png"
    rsvg-convert -w "$size" -h "$size" "$icons/org.orvane.Orvane.svg" -o "$work/$size.png"
    # Renderer versions differ in antialiasing: a pixel counts as different
    # beyond 4 % of the colour range, and 1 % of the pixels may differ.
    differing=$(compare -metric AE -fuzz 4% "$png" "$work/$size.png" null: 2>&1 || true)
    allowed=$((size * size / 100))
    case "$differing" in
        ''|*[!0-9]*) echo "$png: cannot be compared: $differing"; status=1 ;;
        *) if [ "$differing" -gt "$allowed" ]; then
               echo "$png: $differing pixels differ from the SVG rendered at ${size}x${size} (at most $allowed may)"
               status=1
           else
               echo "$png: matches the SVG ($differing pixels differ)"
           fi ;;
    esac
done
exit $status
