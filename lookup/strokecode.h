#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Five-stroke codes: the first, second, third, fourth and last stroke of a
// character as digits, 1 一, 2 丨, 3 丿, 4 丶, 5 乙 (every turning stroke), 0 for
// a stroke the character lacks.
namespace strokecode {

constexpr int kPickers = 5;

// The five stroke characters in digit order, 一 丨 丿 丶 乙.
QStringList strokes();

// The items of a stroke picker: the five strokes, and for every picker but
// the first a blank item last.
QStringList pickerItems(int picker);

// One picker's character: its text when the whole text is exactly one of
// the five strokes, otherwise one blank.
QChar pickerCharacter(const QString &pickerText);

// The five picker characters in order.
QString pickerCharacters(const std::array<QString, kPickers> &pickerTexts);

// Each of the five characters turned into its digit: blank 0, 一 1 … 乙 5.
QString digits(const QString &pickerCharacters);

// Which stroke table (0 to 4) a code's first digit picks; none for "0" or
// anything that is not 1 to 5.
std::optional<int> tableFor(const QString &code);

} // namespace strokecode
