/*
 * Builds the window's code line from the lengths of the trimmed Code1, Code2 and Code3; each test
 * that holds overwrites the line from any earlier one.
 */
#include "codeline.h"

namespace standin {

std::optional<QString> codeLine(const QString &code1, const QString &code2, const QString &code3)
{
    const QString a = code1.trimmed(), b = code2.trimmed(), c = code3.trimmed();
    const QString gap = QStringLiteral("  ");
    std::optional<QString> line;
    if (c.size() < b.size() && b.size() < a.size())
        line = c + gap + b + gap + a;
    if (b.size() < c.size() && c.size() < a.size())
        line = b + gap + c + gap + a;
    if (c.size() == a.size() && b.isEmpty())
        line = c;
    if (c.size() == a.size() && b.size() < c.size())
        line = b + gap + c;
    // An empty Code2 leaves a leading gap, e.g. "  ab  abcd" becomes "ab  abcd".
    if (line)
        line = line->trimmed();
    return line;
}

} // namespace standin
