#!/usr/bin/env bash
# Builds and runs every benchmark, printing their figures: on X when an X
# server is available (DISPLAY set), headless otherwise. For X figures on a
# machine without a display: xvfb-run -a scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
if [ -n "${DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi
for b in build/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
