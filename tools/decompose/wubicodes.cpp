/*
 * Parses a Rime-style code table into each single character's full code and its shorter codes.
 * Lines are first validated and collected per character in file order. Each character's entries
 * are then reduced to one code1 and a list of distinct shorter codes.
 */
#include "wubicodes.h"

#include "inputerror.h"

#include <QFile>
#include <algorithm>

namespace {

struct Entry {
    QString code;
    double weight = 0;
    // Position among the well-formed lines, counted before phrases and z codes are filtered out;
    // ties between entries go to the earlier line.
    int order = 0;
};

bool isCode(const QString &code)
{
    // One to four lowercase ASCII letters.
    return !code.isEmpty() && code.size() <= 4
           && std::all_of(code.begin(), code.end(), [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); });
}

} // namespace

QHash<QString, CharacterCodes> parseWubiCodes(const QByteArray &text, const QString &fileName)
{
    QHash<QString, QList<Entry>> entries;
    const QList<QByteArray> lines = text.split('\n');
    // Entries follow the "..." line that closes the YAML header; a text
    // without a header is all entries.
    bool inBody = !text.startsWith("---") && !text.startsWith("...") && !text.contains("\n...");
    int order = 0;
    for (int number = 1; number <= lines.size(); ++number) {
        QByteArray raw = lines.at(number - 1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        // Until a line that is exactly "..." every line is header. A text beginning with --- but
        // lacking that line never reaches the body and fails after the loop.
        if (!inBody) {
            inBody = raw == "...";
            continue;
        }
        if (raw.trimmed().isEmpty() || raw.startsWith('#'))
            continue;
        const QStringList fields = QString::fromUtf8(raw).split(QLatin1Char('\t'));
        // Phrase lines are validated too, before they are skipped below, so a malformed phrase
        // line still fails the parse.
        if (fields.size() < 2 || fields.at(0).isEmpty() || !isCode(fields.at(1)))
            throw InputError(fileName, number, QStringLiteral("expected text, a TAB and a code of 1 to 4 letters"));
        Entry entry{fields.at(1), 0, order++};
        // A missing or empty weight stays 0.
        if (fields.size() >= 3 && !fields.at(2).isEmpty()) {
            bool ok = false;
            entry.weight = fields.at(2).toDouble(&ok);
            if (!ok)
                throw InputError(fileName, number, QStringLiteral("the weight \"%1\" is not a number").arg(fields.at(2)));
        }
        const QString &text = fields.at(0);
        if (text.toUcs4().size() != 1 || entry.code.startsWith(QLatin1Char('z')))
            continue;
        entries[text].append(entry);
    }
    if (!inBody)
        throw InputError(fileName, 0, QStringLiteral("no entries: the \"...\" line that ends the header is missing"));

    QHash<QString, CharacterCodes> codes;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        QList<Entry> list = it.value();
        // The longest code wins, then the greatest weight, then the earliest line. Example: aaaa
        // and aaab both of weight 5, with aaaa listed first, make aaaa the code1.
        const auto full = std::max_element(list.begin(), list.end(), [](const Entry &a, const Entry &b) {
            if (a.code.size() != b.code.size())
                return a.code.size() < b.code.size();
            if (a.weight != b.weight)
                return a.weight < b.weight;
            return a.order > b.order; // the first listed wins a full tie
        });
        CharacterCodes result;
        result.code1 = full->code;
        // The stable sort keeps file order among codes of one length. Other codes as long as code1
        // are not shorts, and repeated codes are dropped.
        std::stable_sort(list.begin(), list.end(),
                         [](const Entry &a, const Entry &b) { return a.code.size() < b.code.size(); });
        for (const Entry &entry : list) {
            if (entry.code.size() < result.code1.size() && !result.shorts.contains(entry.code))
                result.shorts << entry.code;
        }
        codes.insert(it.key(), result);
    }
    return codes;
}

QHash<QString, CharacterCodes> loadWubiCodes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(path, 0, QStringLiteral("cannot read the code table: %1").arg(file.errorString()));
    return parseWubiCodes(file.readAll(), path);
}
