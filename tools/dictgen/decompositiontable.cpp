#include "decompositiontable.h"

#include "inputerror.h"
#include "lookup/identificationkey.h"
#include "platform/codepage936.h"
#include "tools/common/gb2312.h"

#include <QFile>
#include <QSet>

#include <array>

namespace {

using Kind = CodeElement::Kind;

struct ShapeRule
{
    const char *name;
    CodeShape shape;
    int codeLength;
    std::array<Kind, 4> kinds;
};

constexpr std::array<ShapeRule, 5> kShapes{{
    {"four", CodeShape::Four, 4, {Kind::Root, Kind::Root, Kind::Root, Kind::Root}},
    {"three_key", CodeShape::ThreeKey, 4, {Kind::Root, Kind::Root, Kind::Root, Kind::Key}},
    {"two_key", CodeShape::TwoKey, 3, {Kind::Root, Kind::Root, Kind::Key, Kind::Empty}},
    {"root2", CodeShape::Root2, 3, {Kind::Root, Kind::Root, Kind::Root, Kind::Empty}},
    {"single", CodeShape::Single, 4, {Kind::Root, Kind::Root, Kind::Key, Kind::Empty}},
}};

bool isCodeText(const QString &code)
{
    for (const QChar c : code) {
        if (c < QLatin1Char('a') || c > QLatin1Char('y'))
            return false;
    }
    return !code.isEmpty();
}

bool isGb2312Hanzi(const QString &character)
{
    if (character.size() != 1)
        return false;
    const QByteArray bytes = codepage936::encode(character);
    return bytes.size() == 2 && gb2312::isLevel12Code(quint8(bytes[0]), quint8(bytes[1]));
}

class LineReader
{
public:
    LineReader(const QString &name, int line) : m_name(name), m_line(line) {}

    [[noreturn]] void fail(const QString &what) const
    {
        throw InputError(QStringLiteral("%1:%2: %3").arg(m_name).arg(m_line).arg(what));
    }

    CodeElement element(const QString &text, int index, QChar codeLetter, Kind expected) const
    {
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (equals != 1)
            fail(QStringLiteral("element %1 \"%2\" is not letter=strokes").arg(index + 1).arg(text));
        CodeElement element;
        element.letter = text.at(0);
        const QString value = text.mid(2).trimmed();
        if (!codeLetter.isNull() && element.letter != codeLetter)
            fail(QStringLiteral("element %1 has letter %2, the code has %3").arg(index + 1).arg(element.letter).arg(codeLetter));
        if (value == QLatin1String("key")) {
            element.kind = Kind::Key;
            // The window has a picture for these letters only.
            if (identificationKeyIndex(element.letter) < 0)
                fail(QStringLiteral("element %1: %2 is not an identification-key letter").arg(index + 1).arg(element.letter));
        }
        else if (value.isEmpty())
            element.kind = Kind::Empty;
        else {
            element.kind = Kind::Root;
            for (const QString &number : value.split(QLatin1Char(','))) {
                bool ok = false;
                const int stroke = number.trimmed().toInt(&ok);
                if (!ok || stroke < 0)
                    fail(QStringLiteral("element %1: \"%2\" is not a stroke number").arg(index + 1).arg(number));
                if (element.strokes.contains(stroke))
                    fail(QStringLiteral("element %1 names stroke %2 twice").arg(index + 1).arg(stroke));
                element.strokes.append(stroke);
            }
        }
        if (element.kind != expected) {
            static const char *const kindNames[] = {"a root", "the identification key", "empty"};
            fail(QStringLiteral("element %1 must be %2").arg(index + 1).arg(QLatin1String(kindNames[int(expected)])));
        }
        return element;
    }

private:
    QString m_name;
    int m_line;
};

} // namespace

QString shapeName(CodeShape shape)
{
    for (const ShapeRule &rule : kShapes) {
        if (rule.shape == shape)
            return QLatin1String(rule.name);
    }
    return QString();
}

QList<CharacterDecomposition> parseDecomposition(const QString &text, const QString &name)
{
    QList<CharacterDecomposition> entries;
    QSet<QString> seen;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (i == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        const LineReader reader(name, i + 1);
        const QStringList columns = line.split(QLatin1Char('\t'));
        if (columns.size() != 6)
            reader.fail(QStringLiteral("expected 6 TAB-separated columns, found %1").arg(columns.size()));

        CharacterDecomposition entry;
        entry.line = i + 1;
        entry.character = columns[0];
        if (!isGb2312Hanzi(entry.character))
            reader.fail(QStringLiteral("\"%1\" is not one character of GB 2312 levels 1 and 2").arg(entry.character));
        if (seen.contains(entry.character))
            reader.fail(QStringLiteral("%1 is listed twice").arg(entry.character));
        seen.insert(entry.character);

        const auto rule = std::find_if(kShapes.begin(), kShapes.end(),
                                       [&](const ShapeRule &r) { return columns[3] == QLatin1String(r.name); });
        if (rule == kShapes.end())
            reader.fail(QStringLiteral("unknown code type \"%1\"").arg(columns[3]));
        entry.shape = rule->shape;

        entry.code1 = columns[1];
        if (!isCodeText(entry.code1) || entry.code1.size() != rule->codeLength)
            reader.fail(QStringLiteral("full code \"%1\" must be %2 letters a-y for type %3")
                            .arg(entry.code1).arg(rule->codeLength).arg(columns[3]));

        if (!columns[2].isEmpty()) {
            entry.shortCodes = columns[2].split(QLatin1Char(','));
            for (int k = 0; k < entry.shortCodes.size(); ++k) {
                const QString &code = entry.shortCodes[k];
                if (!isCodeText(code) || code.size() >= entry.code1.size())
                    reader.fail(QStringLiteral("short code \"%1\" must be letters a-y, shorter than the full code").arg(code));
                if (k > 0 && code.size() < entry.shortCodes[k - 1].size())
                    reader.fail(QStringLiteral("short codes must stand shortest first"));
            }
        }

        QStringList elementTexts = columns[4].split(QLatin1Char(';'));
        const int expectedCount = rule->kinds[3] == Kind::Empty && entry.shape != CodeShape::Single ? 3 : 4;
        if (elementTexts.size() != expectedCount && !(expectedCount == 3 && elementTexts.size() == 4))
            reader.fail(QStringLiteral("type %1 needs %2 elements, found %3").arg(columns[3]).arg(expectedCount).arg(elementTexts.size()));
        for (int k = 0; k < 4; ++k) {
            if (k < elementTexts.size())
                entry.elements.append(reader.element(elementTexts[k].trimmed(), k,
                                                     k < entry.code1.size() ? entry.code1.at(k) : QChar(), rule->kinds[k]));
            else
                entry.elements.append(CodeElement{});
        }

        entry.source = columns[5].trimmed();
        if (entry.source != QLatin1String("rule") && entry.source != QLatin1String("override")
            && entry.source != QLatin1String("fallback"))
            reader.fail(QStringLiteral("unknown source \"%1\"").arg(entry.source));
        entries.append(entry);
    }
    return entries;
}

QList<CharacterDecomposition> readDecomposition(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()));
    return parseDecomposition(QString::fromUtf8(file.readAll()), path);
}
