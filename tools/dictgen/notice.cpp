/*
 * Builds the notice text that goes with the generated dictionary data. The text is a fixed
 * description of the data folder and of its three sources with their licences. The version of each
 * source package and the date of the bitmap conversion are filled in from a DataSources value.
 */
#include "notice.h"

QString noticeText(const DataSources &sources)
{
    // The raw string keeps its line breaks and indentation, so the notice is laid out here as it
    // will read. The multi-argument arg() fills placeholders by number, not by position: %1 gets
    // outlinesVersion, %2 wubiVersion, %3 date and %4 strokeVersion, although %3 comes second in
    // the text. Any other percent sign followed by a digit in the text would be taken as a
    // placeholder too.
    return QStringLiteral(
R"(Lorvane dictionary data
=======================

This folder holds the code dictionary wwbb11.dat (one 302-byte record per
character of GB 2312 levels 1 and 2, 6763 in all) and one bitmap per
character in bmp/. tools/make-dictionary.sh makes them from the sources
below. Their licence texts are in licenses/.

1. Character outlines
   hanzi-writer-data %1 (npm package "hanzi-writer-data",
   https://github.com/chanind/hanzi-writer-data), derived from the Make Me a
   Hanzi project (https://github.com/skishore/makemeahanzi), which took the
   outlines from fonts by Arphic Technology Co., Ltd.
   Licence: Arphic Public License, licenses/ARPHICPL.TXT.
   How and when they were changed: on %3 the stroke outlines were scaled to
   104 pixels for 1024 units, centred in a 108 x 109 pixel box, rasterised
   without smoothing, grouped by the roots of each character's Wubi code and
   drawn as closed outlines one pixel wide (one bit per pixel, BMP). The fill
   points in wwbb11.dat are pixels inside those outlines. These bitmaps and
   points are made freely available under the same licence.

2. Wubi 86 codes
   rime-data-wubi %2 (Debian package, source package rime-wubi,
   https://github.com/rime/rime-wubi), table wubi86.dict.yaml: the full and
   short codes of every character, and with them the roots that make each
   code. Copyright GONG Chen, Yu Yuwei; derived from ibus-table, based on the
   original work of Wang Yongmin (public domain).
   Licence: GNU Lesser General Public License version 3, licenses/LGPL-3
   (with the GNU General Public License version 3 it builds on,
   licenses/GPL-3).

3. Stroke classes
   rime-data-stroke %4 (Debian package, source package rime-stroke,
   https://github.com/rime/rime-stroke), table stroke.dict.yaml: the class
   of each stroke (horizontal, vertical, left-falling, dot, turning), which
   tools/make-tables.sh matches to the outlines and tools/make-decomposition.sh
   uses to find the roots. Copyright GONG Chen, Kunki Chiu and others.
   Licence: GNU Lesser General Public License version 3, licenses/LGPL-3.
   Of its sequences, the one that cnchar-order 3.2.6 (npm package
   "cnchar-order", https://github.com/theajack/cnchar) confirms is taken;
   the rest were settled by hand. Copyright (c) 2017 - present theajack.
   Licence: MIT, licenses/cnchar-order-MIT.txt.
)")
        .arg(sources.outlinesVersion, sources.wubiVersion, sources.date, sources.strokeVersion);
}
