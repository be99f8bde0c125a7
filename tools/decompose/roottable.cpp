/*
 * Parses the root table text into Root and Compound records and indexes them for the root search.
 * Each line starting with "*" becomes a Compound; any other becomes a Root with one letter, its
 * stroke classes and an optional kind and "apart" flag. After all lines are read, index builds
 * per-letter lists and the contiguous and wrap lists, sorted most strokes first, and orders
 * compounds longest first. These lists hold pointers into m_roots, so index runs only once every
 * root is pushed. Any malformed line throws InputError with the file name and line.
 */
#include "roottable.h"

#include "decomposition.h"
#include "inputerror.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace {

bool isClassText(const QByteArray &classes)
{
    // Empty text fails, so each root and component has at least one stroke, and every byte must be
    // a class '1' to '5'.
    return !classes.isEmpty()
           && std::all_of(classes.begin(), classes.end(), [](char c) { return c >= '1' && c <= '5'; });
}

// "* glyph classes letter=offsets;letter=offsets..."
Compound parseCompound(const QStringList &fields, const QString &fileName, int number)
{
    // Fields are whitespace-split, so the roots field must contain no blanks.
    if (fields.size() != 4)
        throw InputError(fileName, number, QStringLiteral("a component needs: *, glyph, stroke classes, roots"));
    Compound compound;
    compound.glyph = fields.at(1);
    compound.classes = fields.at(2).toLatin1();
    if (!isClassText(compound.classes))
        throw InputError(fileName, number, QStringLiteral("stroke classes must be digits 1 to 5"));
    const auto elements = parseElements(fields.at(3));
    if (!elements || elements->empty())
        throw InputError(fileName, number, QStringLiteral("malformed roots \"%1\"").arg(fields.at(3)));
    // Each offset must fall below the component's stroke count, since the search adds it to the
    // position where the component matched.
    for (const CodeElement &element : *elements) {
        const bool inside = std::all_of(element.strokes.begin(), element.strokes.end(),
                                        [&](int offset) { return offset < compound.classes.size(); });
        if (element.isKey || element.strokes.empty() || !inside)
            throw InputError(fileName, number, QStringLiteral("each root needs strokes of the component"));
        compound.pieces.emplace_back(element.letter, element.strokes);
    }
    return compound;
}

} // namespace

RootTable RootTable::parse(const QByteArray &text, const QString &fileName)
{
    RootTable table;
    const QList<QByteArray> lines = text.split('\n');
    // Static, so the expression is compiled once across calls.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (int number = 1; number <= lines.size(); ++number) {
        const QString line = QString::fromUtf8(lines.at(number - 1)).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(blanks);
        if (fields.at(0) == QLatin1String("*")) {
            table.m_compounds.push_back(parseCompound(fields, fileName, number));
            continue;
        }
        // Only 'a' to 'y' may name a root, which keeps the letter's index within the 26 per-letter
        // lists.
        if (fields.size() < 3 || fields.size() > 4 || fields.at(0).size() != 1 || fields.at(0).at(0) < QLatin1Char('a')
            || fields.at(0).at(0) > QLatin1Char('y') || fields.at(0).at(0) == QLatin1Char('z'))
            throw InputError(fileName, number, QStringLiteral("expected: letter, root, stroke classes, [kind]"));
        Root root;
        root.letter = fields.at(0).at(0);
        root.glyph = fields.at(1);
        // Every "apart" entry is removed and sets the flag, then at most one kind may remain:
        // "wrap,apart" gives a Wrap with apart set, while "char,wrap" throws.
        QStringList kinds = fields.size() == 4 ? fields.at(3).split(QLatin1Char(',')) : QStringList();
        root.apart = kinds.removeAll(QStringLiteral("apart")) > 0;
        const QString kind = kinds.isEmpty() ? QString() : kinds.takeFirst();
        if (!kinds.isEmpty())
            throw InputError(fileName, number, QStringLiteral("a root has one kind, and apart"));
        if (kind == QLatin1String("name"))
            root.kind = Root::Kind::Name;
        else if (kind == QLatin1String("char"))
            root.kind = Root::Kind::Char;
        else if (kind == QLatin1String("wrap"))
            root.kind = Root::Kind::Wrap;
        else if (kind == QLatin1String("after"))
            root.kind = Root::Kind::After;
        else if (!kind.isEmpty())
            throw InputError(fileName, number, QStringLiteral("unknown kind \"%1\"").arg(kind));
        const QByteArray classes = fields.at(2).toLatin1();
        // A wrap's classes split at '|' into head and tail, both non-empty: "25|5" gives head "25"
        // and tail "5".
        if (root.kind == Root::Kind::Wrap) {
            const QList<QByteArray> parts = classes.split('|');
            if (parts.size() != 2 || !isClassText(parts.at(0)) || !isClassText(parts.at(1)))
                throw InputError(fileName, number, QStringLiteral("a wrap needs classes \"head|tail\""));
            root.head = parts.at(0);
            root.tail = parts.at(1);
        } else {
            if (!isClassText(classes))
                throw InputError(fileName, number, QStringLiteral("stroke classes must be digits 1 to 5"));
            root.head = classes;
        }
        table.m_roots.push_back(root);
    }
    // Indexing waits until m_roots stops growing, because a reallocation would invalidate the
    // stored pointers.
    table.index();
    return table;
}

RootTable RootTable::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(path, 0, QStringLiteral("cannot read the root table: %1").arg(file.errorString()));
    return parse(file.readAll(), path);
}

void RootTable::index()
{
    // stable_sort keeps file order among roots of equal size, so on a tie the earlier line is
    // tried first.
    const auto byStrokes = [](const Root *a, const Root *b) { return a->strokeCount() > b->strokeCount(); };
    for (const Root &root : m_roots) {
        m_byLetter[root.letter.unicode() - 'a'].push_back(&root);
        if (root.kind != Root::Kind::Wrap)
            m_contiguous.push_back(&root);
        else
            m_wraps.push_back(&root);
    }
    for (auto &roots : m_byLetter)
        std::stable_sort(roots.begin(), roots.end(), byStrokes);
    std::stable_sort(m_contiguous.begin(), m_contiguous.end(), byStrokes);
    // Longest components first, so the search tries the largest whole components before shorter
    // ones.
    std::stable_sort(m_compounds.begin(), m_compounds.end(),
                     [](const Compound &a, const Compound &b) { return a.classes.size() > b.classes.size(); });
}

const std::vector<const Root *> &RootTable::rootsOf(QChar letter) const
{
    static const std::vector<const Root *> none;
    const int index = letter.unicode() - 'a';
    // A letter outside 'a' to 'z' gets a shared empty list, so callers can always iterate the
    // result.
    return index >= 0 && index < 26 ? m_byLetter[index] : none;
}

bool RootTable::isKeyName(const QString &character, QChar letter) const
{
    // A linear scan over all roots on each call.
    return std::any_of(m_roots.begin(), m_roots.end(), [&](const Root &root) {
        return root.kind == Root::Kind::Name && root.letter == letter && root.glyph == character;
    });
}

bool RootTable::isCharacterRoot(const QString &character, QChar letter) const
{
    return std::any_of(m_roots.begin(), m_roots.end(), [&](const Root &root) {
        return root.kind == Root::Kind::Char && root.letter == letter && root.glyph == character;
    });
}
