#!/usr/bin/env bash
# Builds the code dictionary fuzz target with clang and libFuzzer and runs it.
# Usage: scripts/fuzz.sh [seconds]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/deps.sh clang libclang-rt-14-dev pkg-config
out=build-fuzz
mkdir -p "$out/corpus"
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fPIC -I. $(pkg-config --cflags Qt6Core))
clang++ "${flags[@]}" \
  tests/fuzz/fuzz_codedictionary.cpp lookup/codedictionary.cpp lookup/codeline.cpp lookup/coderecord.cpp \
  lookup/knowncharacters.cpp platform/regularfile.cpp \
  lookup/textpositions.cpp platform/codepage936.cpp \
  $(pkg-config --libs Qt6Core) -o "$out/fuzz_codedictionary"
# A seed: key 字 and a dictionary of 啊 and 字.
if [ -z "$(ls -A "$out/corpus")" ]; then
  { printf '\xd7\xd6'; printf '\xb0\xa1'; printf 'k%.0s' {1..300}; printf '\xd7\xd6'; printf 'p%.0s' {1..300}; } \
    > "$out/corpus/seed"
fi
"$out/fuzz_codedictionary" -max_total_time="$seconds" -max_len=4096 -timeout=5 "$out/corpus"
