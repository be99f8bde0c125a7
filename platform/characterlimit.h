#pragma once

#include <QString>
#include <QStringView>

// The length limit of a text box, counted in characters (code points): a
// character outside the basic plane counts as one although it takes two
// UTF-16 units, and a limit never splits one.
namespace characterlimit {

// The number of characters in the text; an unpaired surrogate counts as one.
qsizetype characterCount(QStringView text);

struct LimitedText
{
    QString text;
    qsizetype caret = 0;
};

// Applies the limit to one edit: `after` is `before` with one span replaced
// by the text the user typed, pasted or dropped, and the caret stands right
// behind that text. When `after` holds more than `limit` characters, the
// text put in loses its last characters, whole ones, until the box fits, as
// a text box with a length limit cuts a paste; the caret stays behind what
// is kept. Text that was over the limit before the edit is cut at its end.
LimitedText limitEdit(QStringView before, QStringView after, qsizetype caret, qsizetype limit);

} // namespace characterlimit
