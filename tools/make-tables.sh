#!/usr/bin/env bash
# Rebuilds the ten stroke and pinyin tables in resources/tables from the
# open data (tools/fetch-inputs.sh), and writes each character's stroke
# classes, one per outline stroke, to $LORVANE_INPUT_CACHE/stroke-classes.tsv
# for the code dictionary generator. Prints the generator's report.
set -euo pipefail
cd "$(dirname "$0")/.."

cache="${LORVANE_INPUT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lorvane}"
tools/fetch-inputs.sh

build="${LORVANE_TOOLS_BUILD:-build}"
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target tablegen -j3 >&2

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bzcat /usr/share/unicode/Unihan_Readings.txt.bz2 > "$work/Unihan_Readings.txt"

# The notice names the versions of the sources; say so when they moved on.
for p in rime-data-stroke rime-data-pinyin-simp unicode-data; do
  v="$(dpkg-query -W -f='${Version}' "$p")"
  grep -qF "$p $v" resources/tables/NOTICE \
    || echo "make-tables: $p is now $v: update resources/tables/NOTICE" >&2
done

"$build/tools/tablegen/tablegen" \
  --strokes /usr/share/rime-data/stroke.dict.yaml \
  --cross-check "$cache/cnchar-order/package/cnchar.order.min.js" \
  --readings "$work/Unihan_Readings.txt" \
  --weighted-readings /usr/share/rime-data/pinyin_simp.dict.yaml \
  --outlines "$cache/hanzi-writer-data/package" \
  --out resources/tables \
  --classes "$cache/stroke-classes.tsv"
