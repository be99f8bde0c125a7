#include "tools/tablegen/pinyinfield.h"

QString tonelessSyllable(const QString &reading)
{
    // Decomposed, every marked vowel (ā, ü, ê, ḿ...) is its letter followed
    // by combining marks, which are dropped.
    const QString decomposed = reading.normalized(QString::NormalizationForm_D).toLower();
    QString out;
    for (QChar c : decomposed) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            out.append(c);
        else if (c.category() != QChar::Mark_NonSpacing)
            return QString();
    }
    return out;
}

QString pinyinField(const QString &syllable)
{
    return syllable.leftJustified(kPinyinFieldWidth, QLatin1Char(' '));
}
