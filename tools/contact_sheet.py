#!/usr/bin/env python3
"""Contact sheets of the template stores: one frame of every template,
played by `orvane render-template` with the sample photos in its slots.

    tools/contact_sheet.py --build build [--store landscape|vertical] [--out FILE] [--frame 0.6]
                           [--columns N]

Without --store it writes both sheets: docs/templates.png for the 16:9 store
(templates/*.json) and docs/templates-vertical.png for the 9:16 store
(templates/vertical/*.json). Each template is played at its own stage's
shape, read from its movie. Each slot gets a sample photo (assets/photos)
cropped to the slot's size, as staging would; the transition picture is
another sample photo at the stage size. Needs ffmpeg and ImageMagick's
montage.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent

# name: description folder, movie package folder, sheet, tile (w, h), columns.
STORES = {
    "landscape": (REPO / "templates", "wjj_01", REPO / "docs" / "templates.png", (240, 135), 6),
    "vertical": (REPO / "templates" / "vertical", "wjj_01_shuping",
                 REPO / "docs" / "templates-vertical.png", (135, 240), 8),
}


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, **kw)


def cover(photo, out, w, h):
    """The photo scaled to cover w x h and cropped to it (no stretching)."""
    run(["ffmpeg", "-loglevel", "error", "-y", "-i", str(photo), "-vf",
         f"scale={w}:{h}:force_original_aspect_ratio=increase,crop={w}:{h}",
         "-frames:v", "1", "-q:v", "3", "-f", "image2", "-c:v", "mjpeg", str(out)])


def stage_of(swf):
    """Stage width and height in pixels from a SWF header's frame rectangle."""
    bits = int.from_bytes(swf[8:8 + 17], "big")
    total = 17 * 8
    n = bits >> (total - 5)

    def field(index):
        v = (bits >> (total - 5 - (index + 1) * n)) & ((1 << n) - 1)
        return v - (1 << n) if v >> (n - 1) else v
    return (field(1) - field(0)) // 20, (field(3) - field(2)) // 20


def sheet(store, out, args):
    sources, packages, _, (tile_w, tile_h), columns = STORES[store]
    columns = args.columns or columns
    build = Path(args.build)
    compiler = build / "tools" / "template-compiler" / "template-compiler"
    photos = sorted((REPO / "assets" / "photos").glob("*.jpg"))
    descs = sorted(sources.glob("*.json"))
    if not descs:
        raise SystemExit(f"no templates in {sources}")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    tiles = []
    with tempfile.TemporaryDirectory(prefix="contact-sheet-") as tmp:
        tmp = Path(tmp)
        for i, d in enumerate(descs):
            work = tmp / d.stem
            work.mkdir()
            swf, ini = work / "movie.swf", work / "movie.ini"
            run([str(compiler), str(d), "--swf", str(swf), "--ini", str(ini)])
            stage_w, stage_h = stage_of(swf.read_bytes())
            text = ini.read_text(encoding="utf-8")
            def items(key):
                m = re.search(rf"^{key}=\|(.*)\|\s*$", text, re.M)
                return [int(v) for v in m.group(1).split("|")] if m else []
            frames = int(re.search(r"^mbdx=(\d+)", text, re.M).group(1))
            cover(photos[(i * 5) % len(photos)], work / "picture_0.jpg", stage_w, stage_h)
            for k, (w, h) in enumerate(zip(items("xpkd"), items("xpgd")), 1):
                w, h = (w, h) if w > 0 else (stage_w, stage_h)
                cover(photos[(i * 3 + k) % len(photos)], work / f"picture_{k}.jpg", w, h)
            f = min(frames - 1, round(frames * args.frame))
            # The store's package, so that the player knows the slots from its INI.
            package = build / "smxcwjj" / "wj_0_or_2" / packages / f"{d.stem}.rar"
            run([str(build / "orvane"), "render-template", str(package), "--frames", str(f),
                 "--size", f"{stage_w // 6}x{stage_h // 6}", "--pictures", str(work),
                 "--out", str(work / "out")], env=env, timeout=300)
            tiles += ["-label", d.stem, str(work / "out" / f"frame_{f:04d}.png")]
            print(d.stem, flush=True)
        font = run(["fc-match", "-f", "%{file}", "Noto Sans CJK SC"]).stdout.strip()
        full = tmp / "sheet.png"
        run(["montage", *tiles, "-font", font, "-tile", f"{columns}x", "-geometry",
             f"{tile_w}x{tile_h}+5+5", "-background", "#202020", "-fill", "#e0e0e0",
             "-pointsize", "12", str(full)])
        # 256 dithered colours keep the picture under a megabyte for the repository.
        run(["convert", str(full), "-dither", "FloydSteinberg", "-colors", "256",
             "PNG8:" + str(out)])
    print("wrote", out)


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--build", default=str(REPO / "build"))
    p.add_argument("--store", choices=sorted(STORES), help="one store only (default: both)")
    p.add_argument("--out", help="where to write the sheet (with --store only)")
    p.add_argument("--frame", type=float, default=0.6, help="where in each template (0..1)")
    p.add_argument("--columns", type=int, help="tiles per row (default 6, vertical 8)")
    args = p.parse_args()
    if args.out and not args.store:
        p.error("--out needs --store")
    for store in [args.store] if args.store else sorted(STORES):
        sheet(store, Path(args.out) if args.out else STORES[store][2], args)
    return 0


if __name__ == "__main__":
    sys.exit(main())
