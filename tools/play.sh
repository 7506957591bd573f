#!/usr/bin/env bash
# Sets everything up, builds the game in Release and plays it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/app/timberflow "$@"
