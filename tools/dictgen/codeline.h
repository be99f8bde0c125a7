#pragma once

// Temporary copy of the window's code-line rule, used until the program's
// own function is in the tree; the generator then calls that one.

#include <QString>

#include <optional>

namespace standin {

// The line shown for codes A (Code1), B (Code2) and C (Code3); nothing when
// none of the four tests holds (the window then keeps its old line).
std::optional<QString> codeLine(const QString &code1, const QString &code2, const QString &code3);

} // namespace standin
