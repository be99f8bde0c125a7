#!/usr/bin/env bash
# Makes the code dictionary data/wwbb11.dat, the character bitmaps data/bmp/
# and data/NOTICE from the cached inputs: the decomposition table (remade
# first by tools/make-decomposition.sh when that exists) and the stroke
# outlines of hanzi-writer-data. Extra arguments go to the generator
# (--seed N for the contact sheet, --threads N).
set -euo pipefail
cd "$(dirname "$0")/.."

cache="${LORVANE_CACHE:-/work/cache}"
outlines="$cache/hanzi-writer-data/package"
table="$cache/decomposition.tsv"

if [ -x tools/make-decomposition.sh ]; then
  tools/make-decomposition.sh
fi

cmake -S . -B build >/dev/null
cmake --build build -j3 --target dictgen >/dev/null

wubi_version=$(dpkg-query -W -f='${Version}' rime-data-wubi)
build/tools/dictgen/dictgen \
  --decomposition "$table" \
  --outlines "$outlines" \
  --data data \
  --wubi-version "$wubi_version" \
  --date "$(date -u +%Y-%m-%d)" \
  --licence "$outlines/ARPHICPL.TXT" \
  --licence /usr/share/common-licenses/LGPL-3 \
  --licence /usr/share/common-licenses/GPL-3 \
  --contact-sheet "$cache/contact-sheet.png" \
  "$@"
