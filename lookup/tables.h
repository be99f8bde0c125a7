#pragma once

#include <QString>

#include <array>

// The ten lookup tables that the finders search, held as whole texts in
// which every character is one position (all of GB 2312 lies in the BMP, so
// one QChar is one character).
//
// Stroke tables: rows of one character, its five-digit stroke code, CR LF;
// table k holds the characters whose first stroke is k.
// Pinyin tables: rows of one character, its toneless syllable blank-padded
// to six, CR LF, closed by a row of eight blanks and CR LF; table k holds
// the syllables that begin with a letter of its initial group.
struct TableTexts
{
    static constexpr int kCount = 5;

    std::array<QString, kCount> stroke;
    std::array<QString, kCount> pinyin;
};

// The ten tables embedded in the program (resources/tables: stroke-1.txt …
// stroke-5.txt, pinyin-1.txt … pinyin-5.txt, UTF-8).
TableTexts loadEmbeddedTables();
