#!/bin/sh
# Renders the fixed-size PNG icons from the scalable one. The PNGs are kept
# in the repository; run this again after editing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for size in 48 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" org.orvane.Orvane.svg -o "${size}x${size}/org.orvane.Orvane.png"
done
