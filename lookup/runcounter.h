#pragma once

#include <QString>

// The run counter kept in ji.txt in the program's folder, advanced once per
// exit, and the rule that picks the page opened on some exits.
namespace runcounter {

// Advances the counter in programFolder: a missing ji.txt is created holding
// the count after 30; otherwise the first item of its first line is read, a
// negative number is replaced by 100, one is added, and the new count is
// written back followed by CR LF. Returns the new count's text, which is
// formed in memory even when it cannot be kept.
//
// The count is written through a temporary file renamed over ji.txt, or in
// place where the folder takes no new file but ji.txt can be written; when
// neither can be done the count is not kept. A ji.txt that cannot be read
// (no permission, or a FIFO or a folder in its place, never waited on, or a
// symbolic link, dangling or not, never followed) counts as empty text and is
// left exactly as it is. Temporary files that an earlier exit cut short left
// beside ji.txt are removed.
QString advance(const QString &programFolder);

// The first item of a line as the counter reads it: leading blanks skipped,
// the text up to the first comma, or the text between quotation marks when
// the item starts with one.
QString firstItem(const QString &line);

// The count that follows the text of an item: the item's number plus one,
// 101 for a negative number. Written in plain decimal digits, never with an
// exponent: a whole count with all its digits, up to the 16 of 2^53; a
// fraction only when there is one, after a full stop, cut so that the count
// keeps at most 15 significant digits in all (a count of 1e15 or more is
// whole, rounded to it).
//
// The count stops at 9007199254740992 (2^53), the last number up to which
// every whole number is exact in a double: a larger number in the file (a
// hand edit, or one too large for a double such as 1e400) is taken as that
// count, and it then stays there. It ends in 2, so a stopped counter opens
// no page.
QString nextCount(const QString &item);

enum class ExitPage { None, HomePage, DhPage };

// A page opens when the count's text ends in "5" and the count exceeds 30:
// the home page when the last character of the time text is a digit above
// 5, otherwise the "/dh" page.
ExitPage exitPage(const QString &countText, const QString &timeText);

} // namespace runcounter
