#!/usr/bin/env bash
# Makes the code dictionary data/wwbb11.dat, the character bitmaps data/bmp/,
# data/NOTICE and data/licenses/ from the open data (tools/fetch-inputs.sh):
# the decomposition table $LORVANE_INPUT_CACHE/decomposition.tsv (remade
# first by tools/make-decomposition.sh when that exists) and the stroke
# outlines of hanzi-writer-data. Checks every record, prints a report and
# draws a contact sheet of 100 random characters beside the table. Extra
# arguments go to the generator (--seed N for the sheet, --show CHARACTERS to
# draw those on it instead, --threads N).
set -euo pipefail
cd "$(dirname "$0")/.."

cache="${LORVANE_INPUT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lorvane}"
outlines="$cache/hanzi-writer-data/package"
table="$cache/decomposition.tsv"
tools/fetch-inputs.sh >&2

if [ -x tools/make-decomposition.sh ]; then
  tools/make-decomposition.sh "$table"
fi

build="${LORVANE_TOOLS_BUILD:-build}"
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target dictgen -j3 >&2

"$build/tools/dictgen/dictgen" \
  --decomposition "$table" \
  --outlines "$outlines" \
  --data data \
  --wubi-version "$(dpkg-query -W -f='${Version}' rime-data-wubi)" \
  --stroke-version "$(dpkg-query -W -f='${Version}' rime-data-stroke)" \
  --date "$(date -u +%Y-%m-%d)" \
  --licence "$outlines/ARPHICPL.TXT" \
  --licence /usr/share/common-licenses/LGPL-3 \
  --licence /usr/share/common-licenses/GPL-3 \
  --licence resources/tables/licenses/cnchar-order-MIT.txt \
  --contact-sheet "$cache/contact-sheet.png" \
  "$@"
