/*
 * Turns the stroke pickers' texts into a stroke code. Each picker gives one of five stroke
 * characters or a blank. digits maps the strokes to "1" through "5" and a blank to "0", and the
 * code's first digit picks one of five tables.
 */
#include "lookup/strokecode.h"

namespace strokecode {
namespace {

// Blank first, then the strokes: a character's index here is its digit.
const QString &digitOrder()
{
    static const QString order = QStringLiteral(" 一丨丿丶乙");
    return order;
}

} // namespace

QStringList strokes()
{
    QStringList list;
    for (QChar stroke : QStringView(digitOrder()).mid(1))
        list.append(QString(stroke));
    return list;
}

QStringList pickerItems(int picker)
{
    QStringList items = strokes();
    // Every picker except the first also offers a blank.
    if (picker > 0)
        items.append(QStringLiteral(" "));
    return items;
}

QChar pickerCharacter(const QString &pickerText)
{
    // Index 0 is the blank itself, so only a stroke passes. Anything else, a blank or longer text
    // included, becomes a blank.
    if (pickerText.size() == 1 && digitOrder().indexOf(pickerText[0]) > 0)
        return pickerText[0];
    return QLatin1Char(' ');
}

QString pickerCharacters(const std::array<QString, kPickers> &pickerTexts)
{
    QString characters;
    for (const QString &text : pickerTexts)
        characters.append(pickerCharacter(text));
    return characters;
}

QString digits(const QString &pickerCharacters)
{
    QString code = pickerCharacters;
    for (QChar &c : code) {
        const qsizetype digit = digitOrder().indexOf(c);
        // For example, "丨 " becomes "20". Characters not in the order stay as they are.
        if (digit >= 0)
            c = QChar(char16_t(u'0' + digit));
    }
    return code;
}

std::optional<int> tableFor(const QString &code)
{
    if (code.isEmpty())
        return std::nullopt;
    const QChar first = code[0];
    if (first < u'1' || first > u'5')
        return std::nullopt;
    // Digit 1 gives table 0 and 5 gives table 4. A leading 0, from a blank first picker, gives no
    // table.
    return first.unicode() - u'1';
}

} // namespace strokecode
