#!/bin/sh
# Builds the root decomposition generator and writes the decomposition of
# every GB 2312 character (default /work/cache/decomposition.tsv).
# Usage: tools/make-decomposition.sh [output] [more generator options]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" -j3 --target decompose >/dev/null
exec "$build/tools/decompose/decompose" \
    --roots "$here/tools/decompose/roots.txt" \
    --overrides "$here/tools/decompose/overrides.txt" "$@"
