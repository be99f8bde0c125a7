#!/usr/bin/env bash
# Redraws the program's pictures into resources/pictures/ (icon, hand
# pointer, ask-the-author picture, the sixteen identification keys and the
# About banner) and the window background: its rectangles into
# lookup/backgroundpicture.cpp, which the program draws, and its picture into
# tests/data/background.bmp, which the tests compare with the window. The
# output is committed; a normal build draws nothing.
# Needs the fonts fonts-arphic-gbsn00lp, fonts-noto-cjk and fonts-dejavu-core.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j3 --target picturegen
QT_QPA_PLATFORM=offscreen build/tools/picturegen/picturegen resources/pictures \
  tests/data/background.bmp lookup/backgroundpicture.cpp
echo "pictures written to resources/pictures/, lookup/backgroundpicture.cpp and tests/data/background.bmp"
