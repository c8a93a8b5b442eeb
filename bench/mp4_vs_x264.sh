#!/bin/bash
# MP4 album speed against x264 alone on the very same frames.
#
# The benchmark album (24 photos of 4000 × 3000, the 60-second sample song
# with its LRC lyrics, two moving texts; 1500 frames) is made by
# `orvane make --format mp4` at SIZE, "high" and "normal". Its video is then
# decoded to raw YUV 4:2:0 once, and in each round the ffmpeg tool encodes
# those frames with libx264 and the settings our file carries (preset and
# rate factor of the quality; reference frames, key interval, look-ahead,
# slice threads and rate limits read from the x264 header of our file), and
# the song as AAC, beside a fresh make of the album. Ratio = x264's seconds
# over the make's (1 = the whole make is as fast as encoding alone). Median
# of ROUNDS; CPU seconds (user + system) beside wall seconds; peak memory
# of the make.
#
#   bench/mp4_vs_x264.sh [BUILD [SIZE [ROUNDS [QUALITIES [OTHER_BUILD]]]]]
#   (defaults: build 1920x1080 3 "high normal"; OTHER_BUILD, an older
#   build to compare with, is made in each round too; work files in
#   $MP4_BENCH_DIR, default /tmp/orvane-mp4-x264; the raw frames take
#   width × height × 1.5 × 1500 bytes, 4.7 GB at 1080p)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-build}" && pwd)
SIZE=${2:-1920x1080}
ROUNDS=${3:-3}
QUALITIES=${4:-high normal}
OTHER=${5:+$(cd "$5" && pwd)}
WORK=${MP4_BENCH_DIR:-/tmp/orvane-mp4-x264}
SONGS="$BUILD/yinyuegeci"
SONG="$SONGS/甜蜜蜜.mp3"
mkdir -p "$WORK/photos" "$WORK/out"

# The x264 preset and rate factor of each quality (src/render/mcl/output_plan.cpp).
preset_of() { [ "$1" = high ] && echo medium || echo veryfast; }
crf_of() { [ "$1" = high ] && echo 20 || echo 23; }
audio_kbps() { [ "$1" = high ] && echo 192 || echo 128; }

# shellcheck source=bench/benchmark_photos.sh
. "$ROOT/bench/benchmark_photos.sh"
benchmark_photos "$WORK/photos"

# Runs a command; prints "wall cpu peak_mb".
measure() {
    local log=$1
    shift
    /usr/bin/time -f "%e %U %S %M" -o "$WORK/out/time" "$@" > "$log" 2>&1 || {
        echo "failed: $* (see $log)" >&2
        tail -5 "$log" >&2
        exit 1
    }
    awk '{ printf "%.2f %.2f %.0f\n", $1, $2 + $3, $4 / 1024 }' "$WORK/out/time"
}

# A fresh root with the template store of build $1, then the album's make
# command in ALBUM.
prepare_album() {
    local build=$1
    shift
    rm -rf "$WORK/root" && mkdir -p "$WORK/root" && cp -r "$build/smxcwjj" "$WORK/root/"
    # shellcheck disable=SC2207
    ALBUM=("$build/orvane" make --root "$WORK/root" --seed 7 --photos $(ls "$WORK"/photos/*.jpg)
        --music "$SONG" --lrc "$SONGS/甜蜜蜜.lrc" --sync music
        --text "甜蜜时光 · 相册回忆|00:03|congzuoxiangyou|clYellow|黑体|22"
        --text "Orvane 示例相册|00:30|congyouxiangzuo|clWhite|宋体|18"
        --format mp4 --size "$SIZE" "$@")
}

# One x264 option of our file's header ("ref=3"), or empty.
x264_option() { strings "$1" | grep -m1 'x264 - core' | tr ' ' '\n' | sed -n "s/^$2=//p"; }

x264_params() {
    local file=$1 params="" v
    for pair in ref:ref keyint:keyint min-keyint:keyint_min rc-lookahead:rc_lookahead \
        sliced-threads:sliced_threads vbv-maxrate:vbv_maxrate vbv-bufsize:vbv_bufsize \
        threads:threads; do
        v=$(x264_option "$file" "${pair#*:}")
        [ -n "$v" ] && params="$params${params:+:}${pair%%:*}=$v"
    done
    echo "$params"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

if [ -n "$OTHER" ]; then
    echo "| size | quality | round | x264 s (CPU) | orvane s (CPU) | orvane peak MB | ratio | other s (CPU) | other peak MB | other ratio |"
    echo "|---|---|---|---|---|---|---|---|---|---|"
else
    echo "| size | quality | round | x264 s (CPU) | orvane s (CPU) | orvane peak MB | ratio |"
    echo "|---|---|---|---|---|---|---|"
fi
for quality in $QUALITIES; do
    name="$SIZE-$quality"
    ours="$WORK/out/$name"
    prepare_album "$BUILD" --quality "$quality" -o "$ours"
    "${ALBUM[@]}" > "$WORK/out/$name.first.log" 2>&1
    raw="$WORK/$name.yuv"
    [ -s "$raw" ] || ffmpeg -v error -y -i "$ours.mp4" -f rawvideo -pix_fmt yuv420p "$raw"
    frames=$(ffprobe -v error -select_streams v:0 -count_packets \
        -show_entries stream=nb_read_packets -of csv=p=0 "$ours.mp4")
    level=$(ffprobe -v error -select_streams v:0 -show_entries stream=level -of csv=p=0 "$ours.mp4")
    rate=$(ffprobe -v error -select_streams v:0 -show_entries stream=r_frame_rate -of csv=p=0 "$ours.mp4")
    params=$(x264_params "$ours.mp4")
    ratios=""
    oratios=""
    for round in $(seq "$ROUNDS"); do
        # shellcheck disable=SC2086
        read -r xw xc _ < <(measure "$WORK/out/$name-x264.log" ffmpeg -v error -y \
            -f rawvideo -pix_fmt yuv420p -s "$SIZE" -r "$rate" -i "$raw" -i "$SONG" \
            -frames:v "$frames" -c:v libx264 -preset "$(preset_of "$quality")" \
            -crf "$(crf_of "$quality")" -profile:v high -level "$((level / 10)).$((level % 10))" \
            -x264-params "$params" -pix_fmt yuv420p -colorspace bt709 -color_primaries bt709 \
            -color_trc bt709 -c:a aac -b:a "$(audio_kbps "$quality")k" -ar 44100 -shortest \
            -movflags +faststart "$WORK/out/$name-x264.mp4")
        prepare_album "$BUILD" --quality "$quality" -o "$ours"
        read -r ow oc om < <(measure "$WORK/out/$name.log" "${ALBUM[@]}")
        ratio=$(awk -v x="$xw" -v o="$ow" 'BEGIN { printf "%.2f", x / o }')
        ratios="$ratios$ratio"$'\n'
        other=""
        if [ -n "$OTHER" ]; then
            prepare_album "$OTHER" --quality "$quality" -o "$WORK/out/$name-other"
            read -r tw tc tm < <(measure "$WORK/out/$name-other.log" "${ALBUM[@]}")
            oratio=$(awk -v x="$xw" -v o="$tw" 'BEGIN { printf "%.2f", x / o }')
            oratios="$oratios$oratio"$'\n'
            other=" $tw ($tc) | $tm | $oratio |"
        fi
        echo "| $SIZE | $quality | $round | $xw ($xc) | $ow ($oc) | $om | $ratio |$other"
    done
    echo "| $SIZE | $quality | median | | | | **$(printf %s "$ratios" | median)** |${OTHER:+ | | **$(printf %s "$oratios" | median)** |}"
done
echo
echo "frames: $frames; x264 params from our file: $params"
echo "outputs and logs: $WORK/out"
