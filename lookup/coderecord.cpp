/*
 * Converts between the fixed-width bytes of a record and its decoded fields; toBytes appends the
 * fields in offset order, so its output reads back field by field through fromBytes.
 */
#include "lookup/coderecord.h"

#include "platform/codepage936.h"

namespace {

QString field(QByteArrayView bytes, int offset, int width)
{
    if (offset >= bytes.size())
        return QString();
    // A field running past a short buffer keeps only the bytes present: 8 bytes give Code2 just
    // offsets 6 and 7.
    return codepage936::decode(bytes.sliced(offset, std::min<qsizetype>(width, bytes.size() - offset)));
}

void appendField(QByteArray &out, const QString &text, int width)
{
    QByteArray bytes = codepage936::encode(text);
    bytes.truncate(width);
    out += bytes;
    out += QByteArray(width - bytes.size(), ' ');
}

} // namespace

CodeRecord CodeRecord::fromBytes(QByteArrayView bytes)
{
    CodeRecord record;
    record.character = field(bytes, 0, kCharacterWidth);
    record.code1 = field(bytes, kCode1Offset, kCodeWidth);
    record.code2 = field(bytes, kCode2Offset, kCodeWidth);
    record.code3 = field(bytes, kCode3Offset, kCodeWidth);
    for (int i = 0; i < 4; ++i)
        record.fill[i] = field(bytes, kFillOffset + i * kFillWidth, kFillWidth);
    return record;
}

QByteArray CodeRecord::toBytes() const
{
    QByteArray out;
    // 2 + 3 × 4 + 4 × 72 = 302 bytes, exactly kSize.
    out.reserve(kSize);
    appendField(out, character, kCharacterWidth);
    appendField(out, code1, kCodeWidth);
    appendField(out, code2, kCodeWidth);
    appendField(out, code3, kCodeWidth);
    for (const QString &f : fill)
        appendField(out, f, kFillWidth);
    return out;
}
