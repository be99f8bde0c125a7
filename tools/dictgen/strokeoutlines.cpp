/*
 * Turns a character's outline data file into one QPainterPath per stroke. parseStrokeOutlines
 * checks the JSON shape and hands each stroke's path text to PathReader. PathReader parses the
 * absolute M, L, Q, C and Z commands of SVG path syntax and flips y about 900. Every problem
 * throws InputError naming the file, with the 0-based stroke index for path errors.
 */
#include "strokeoutlines.h"

#include "inputerror.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// With y' = 900 - y, y 900 maps to 0 and y -124 maps to 1024, so the 1024-unit box keeps its
// height with y pointing down.
constexpr double kBaseline = 900.0;

class PathReader
{
public:
    PathReader(const QString &text, const QString &file, qsizetype stroke) : m_text(text), m_file(file), m_stroke(stroke) {}

    QPainterPath read()
    {
        QPainterPath path;
        QChar command;
        bool any = false;
        while (true) {
            skipSeparators();
            if (m_pos >= m_text.size())
                break;
            const QChar c = m_text.at(m_pos);
            // A letter starts a new command. Numbers with no letter before them repeat the last
            // command, so "L 1 2 3 4" draws two lines. After Z, or before any command, a number
            // has nothing to repeat and is refused.
            if (c.isLetter()) {
                command = c;
                ++m_pos;
            } else if (command.isNull() || command == QLatin1Char('Z')) {
                fail(QStringLiteral("a number stands where a command is expected"));
            }
            switch (command.unicode()) {
            // After M, further coordinate pairs are read as line-to points, which is the SVG rule
            // for implicit commands.
            case 'M': path.moveTo(point()); any = true; command = QLatin1Char('L'); break;
            case 'L': needStart(any); path.lineTo(point()); break;
            case 'Q': { needStart(any); const QPointF c1 = point(); path.quadTo(c1, point()); break; }
            case 'C': {
                needStart(any);
                const QPointF c1 = point(), c2 = point();
                path.cubicTo(c1, c2, point());
                break;
            }
            case 'Z': path.closeSubpath(); break;
            // Lowercase relative commands and others such as H, V or A end here with an error.
            default: fail(QStringLiteral("unsupported path command %1").arg(command));
            }
        }
        // any is set only by M, so a text without M fails either here or in needStart.
        if (!any)
            fail(QStringLiteral("empty outline"));
        return path;
    }

private:
    [[noreturn]] void fail(const QString &what) const
    {
        throw InputError(m_file, 0, QStringLiteral("stroke %1: %2").arg(m_stroke).arg(what));
    }
    void needStart(bool any) const
    {
        if (!any)
            fail(QStringLiteral("the outline does not start with M"));
    }
    void skipSeparators()
    {
        while (m_pos < m_text.size() && (m_text.at(m_pos).isSpace() || m_text.at(m_pos) == QLatin1Char(',')))
            ++m_pos;
    }
    double number()
    {
        skipSeparators();
        // The token is the longest run of digits, signs, points and 'e' after the separators, and
        // it is parsed whole. For example, "512,-30" gives 512 and then -30. Coordinates must
        // therefore be separated by a space or a comma.
        const qsizetype start = m_pos;
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            if (!(c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.')
                  || c == QLatin1Char('e')))
                break;
            ++m_pos;
        }
        bool ok = false;
        const double value = QStringView(m_text).mid(start, m_pos - start).toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("a coordinate is missing or malformed at character %1").arg(start + 1));
        return value;
    }
    QPointF point()
    {
        const double x = number();
        const double y = number();
        // Each point reads x, then y, and flips y at once, so every command receives coordinates
        // that are already y-down.
        return QPointF(x, kBaseline - y);
    }

    QString m_text;
    QString m_file;
    qsizetype m_stroke;
    qsizetype m_pos = 0;
};

} // namespace

QList<QPainterPath> parseStrokeOutlines(const QByteArray &json, const QString &name)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw InputError(name, 0, QStringLiteral("not valid JSON: %1").arg(error.errorString()));
    // A document that is not a JSON object yields an empty object, so it is refused below as
    // having no strokes list.
    const QJsonValue strokes = document.object().value(QLatin1String("strokes"));
    if (!strokes.isArray() || strokes.toArray().isEmpty())
        throw InputError(name, 0, QStringLiteral("no \"strokes\" list"));
    QList<QPainterPath> paths;
    const QJsonArray array = strokes.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isString())
            throw InputError(name, 0, QStringLiteral("stroke %1 is not a path text").arg(i));
        paths.append(PathReader(array.at(i).toString(), name, i).read());
    }
    return paths;
}

QList<QPainterPath> readStrokeOutlines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(path, 0, QStringLiteral("cannot read: %1").arg(file.errorString()));
    // The whole file is read in one go, and its path names the file in any parse error.
    return parseStrokeOutlines(file.readAll(), path);
}
