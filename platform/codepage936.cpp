#include "platform/codepage936.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace codepage936 {
namespace {

constexpr char kName[] = "GBK";
constexpr char kUnencodable = '?';

// One converter per thread, opened once: opening an ICU converter costs far
// more than converting the few bytes of one record.
QStringEncoder &encoder()
{
    thread_local QStringEncoder instance(kName, QStringConverter::Flag::Stateless);
    return instance;
}

QStringDecoder &decoder()
{
    thread_local QStringDecoder instance(kName, QStringConverter::Flag::Stateless);
    return instance;
}

// Length in UTF-16 units of the code point that starts text.
qsizetype firstCharacterLength(QStringView text)
{
    if (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return 2;
    return text.isEmpty() ? 0 : 1;
}

QByteArray encodeOne(QStringView character)
{
    QStringEncoder &enc = encoder();
    enc.resetState();
    QByteArray bytes = enc(character);
    if (enc.hasError() || bytes.isEmpty() || bytes.size() > 2
        || (bytes.size() == 1 && bytes[0] == kUnencodable && character != QLatin1Char(kUnencodable))) {
        // An ICU converter stays in its error state through resetState().
        enc = QStringEncoder(kName, QStringConverter::Flag::Stateless);
        return QByteArray(1, kUnencodable);
    }
    return bytes;
}

} // namespace

QByteArray encode(QStringView text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    while (!text.isEmpty()) {
        const qsizetype n = firstCharacterLength(text);
        out += encodeOne(text.first(n));
        text = text.sliced(n);
    }
    return out;
}

QString decode(QByteArrayView bytes)
{
    QStringDecoder &dec = decoder();
    dec.resetState();
    QString text = dec(bytes);
    if (dec.hasError())
        dec = QStringDecoder(kName, QStringConverter::Flag::Stateless);
    return text;
}

qint16 recordKeyOfBytes(unsigned char first, unsigned char second)
{
    // 0x80 (the euro sign) and 0xFF stand alone in code page 936; every
    // other byte from 0x81 on leads a double-byte character.
    if (first <= 0x80 || first == 0xFF)
        return static_cast<qint16>(first);
    return static_cast<qint16>(static_cast<quint16>((first << 8) | second));
}

qint16 recordKey(QStringView text)
{
    const qsizetype n = firstCharacterLength(text);
    if (n == 0)
        return 0;
    const QByteArray bytes = encodeOne(text.first(n));
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1)
        return static_cast<qint16>(first);
    return recordKeyOfBytes(first, static_cast<unsigned char>(bytes[1]));
}

} // namespace codepage936
