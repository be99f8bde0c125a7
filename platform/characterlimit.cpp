#include "platform/characterlimit.h"

#include <algorithm>

namespace characterlimit {

namespace {

bool startsPair(QStringView text, qsizetype at)
{
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
}

// Moves a position that falls inside a surrogate pair to the pair's start.
qsizetype pairStart(QStringView text, qsizetype at)
{
    return at > 0 && startsPair(text, at - 1) ? at - 1 : at;
}

// Moves a position that falls inside a surrogate pair to the pair's end.
qsizetype pairEnd(QStringView text, qsizetype at)
{
    return at > 0 && startsPair(text, at - 1) ? at + 1 : at;
}

qsizetype commonPrefix(QStringView a, QStringView b)
{
    return std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first - a.begin();
}

qsizetype commonSuffix(QStringView a, QStringView b)
{
    return std::mismatch(a.rbegin(), a.rbegin() + std::min(a.size(), b.size()), b.rbegin()).first - a.rbegin();
}

// The position `count` characters back from `from`, not before `floor`.
qsizetype stepBack(QStringView text, qsizetype from, qsizetype count, qsizetype floor)
{
    while (count > 0 && from > floor) {
        from -= from - 2 >= floor && startsPair(text, from - 2) ? 2 : 1;
        --count;
    }
    return from;
}

// The position behind the first `count` characters.
qsizetype stepForward(QStringView text, qsizetype count)
{
    qsizetype at = 0;
    while (count > 0 && at < text.size()) {
        at += startsPair(text, at) ? 2 : 1;
        --count;
    }
    return at;
}

} // namespace

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); at += startsPair(text, at) ? 2 : 1)
        ++count;
    return count;
}

LimitedText limitEdit(QStringView before, QStringView after, qsizetype caret, qsizetype limit)
{
    const qsizetype excess = characterCount(after) - limit;
    caret = std::clamp<qsizetype>(caret, 0, after.size());
    if (excess <= 0)
        return {after.toString(), caret};

    // The span of `after` that the edit put in. What follows the caret was
    // there before; what precedes the put-in text is common to both.
    qsizetype start;
    qsizetype end;
    const QStringView kept = after.mid(caret);
    if (before.endsWith(kept)) {
        end = caret;
        start = commonPrefix(before.first(before.size() - kept.size()), after.first(caret));
    } else {
        // The caret was moved after the text was put in (an input method can):
        // the span is what differs between the two texts.
        start = commonPrefix(before, after);
        end = after.size() - std::min(commonSuffix(before, after), std::min(before.size(), after.size()) - start);
    }
    start = pairStart(after, start);
    end = pairEnd(after, end);

    const qsizetype cutFrom = stepBack(after, end, excess, start);
    QString text = after.first(cutFrom).toString();
    text.append(after.mid(end));
    qsizetype newCaret = cutFrom;
    if (characterCount(text) > limit) {
        text.truncate(stepForward(text, limit));
        newCaret = std::min(newCaret, text.size());
    }
    return {text, newCaret};
}

} // namespace characterlimit
