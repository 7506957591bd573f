#!/usr/bin/env bash
# Sets everything up, builds the game and runs the whole test suite (unit, integration, content,
# end to end and the layer check).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug "$@"
