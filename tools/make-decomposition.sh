#!/usr/bin/env bash
# Writes the root decomposition of every GB 2312 character: its Wubi 86
# codes and, for each code element, the strokes that form it. The output
# goes to $LORVANE_INPUT_CACHE/decomposition.tsv (default ~/.cache/lorvane) or
# to the path given; the code dictionary generator reads it. Needs the
# stroke classes that tools/make-tables.sh writes. Prints a report.
# Usage: tools/make-decomposition.sh [output]
set -euo pipefail
cd "$(dirname "$0")/.."

cache="${LORVANE_INPUT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lorvane}"
tools/fetch-inputs.sh >&2
[ -f "$cache/stroke-classes.tsv" ] \
  || { echo "make-decomposition: $cache/stroke-classes.tsv is missing: run tools/make-tables.sh" >&2; exit 1; }

build="${LORVANE_TOOLS_BUILD:-build}"
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target decompose -j3 >&2

"$build/tools/decompose/decompose" \
  --codes /usr/share/rime-data/wubi86.dict.yaml \
  --strokes "$cache/hanzi-writer-data/package" \
  --classes "$cache/stroke-classes.tsv" \
  --roots tools/decompose/roots.txt \
  --overrides tools/decompose/overrides.txt \
  "${1:-$cache/decomposition.tsv}"
