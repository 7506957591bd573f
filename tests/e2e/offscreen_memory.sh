#!/usr/bin/env bash
# On the off-screen video driver the tests use, memory stays flat while frames are drawn: a
# long run holds no more than a short one (the driver once kept every frame's commands,
# 0.7 MB a frame, 140 MB over the 200 frames compared here; the margin allows for the driver's
# own caches settling on a busy machine).
set -u
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$dir"

peak() {
    /usr/bin/time -f "%M" -o "$dir/rss.txt" "$bin" --scene showcase --fixed-dt 0.02 --frames "$1" \
        >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt"; fail "showcase run of $1 frames failed"; }
    cat "$dir/rss.txt"
}
short=$(peak 150)
long=$(peak 350)
growth=$(( (long - short) / 1024 ))
echo "peak resident memory: $((short / 1024)) MB after 150 frames, $((long / 1024)) MB after 350"
[ "$growth" -lt 50 ] || fail "memory grew by $growth MB over 200 frames"
echo "ok"
