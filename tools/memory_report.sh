#!/usr/bin/env bash
# Resident memory of the real game in a busy world (all ten stations, five vehicles), read from
# /proc the way the kernel counts it, with the largest holders:
#   bash tools/memory_report.sh [SECONDS] [-- GAME OPTIONS...]
#   bash tools/memory_report.sh 20 -- --window UpgradeWindow   # with a window open
# Uses the release build (TIMBERFLOW_BIN overrides). With DISPLAY set it runs in that X server
# (start one with `Xvfb :77 &` and DISPLAY=:77 to measure a window without a screen); without,
# on the off-screen video driver. The game runs in real time; the memory is sampled each second.
set -eu
secs="${1:-20}"
shift || true
[ "${1:-}" = "--" ] && shift
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${TIMBERFLOW_BIN:-$root/build/release/app/timberflow}"
tmp="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$tmp"
[ -n "${DISPLAY:-}" ] || export SDL_VIDEODRIVER=offscreen
python3 "$root/tests/e2e/busy_world_save.py" "$tmp/save"
"$bin" --save-dir "$tmp/save" "$@" >"$tmp/log.txt" 2>&1 &
pid=$!
printf 'resident MB each second:'
for _ in $(seq "$secs"); do
    sleep 1
    printf ' %s' "$(awk '/^Rss/ {print int($2 / 1024)}' "/proc/$pid/smaps_rollup")"
done
echo
cp "/proc/$pid/smaps" "$tmp/smaps"
awk '/^(Rss|Anonymous|Shared_Clean|Private_Clean|Private_Dirty):/ {printf "%-15s %6.1f MB\n", $1, $2 / 1024}' \
    "/proc/$pid/smaps_rollup"
grep VmHWM "/proc/$pid/status" | awk '{printf "peak (VmHWM)    %6.1f MB\n", $2 / 1024}'
echo "largest mappings (resident MB, of which anonymous):"
awk '/^[0-9a-f]+-[0-9a-f]+ / {name = (NF >= 6 ? $6 : "[anonymous]")}
     /^Rss:/ {rss[name] += $2} /^Anonymous:/ {anon[name] += $2}
     END {for (n in rss) if (rss[n] >= 512) printf "%7.1f %7.1f  %s\n", rss[n] / 1024, anon[n] / 1024, n}' \
    "$tmp/smaps" | sort -rn | head -12
grep -o "Texture .*" "$tmp/log.txt" || true
