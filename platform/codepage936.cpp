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

bool isLeadByte(unsigned char byte)
{
    // 0x80 (the euro sign) and 0xFF stand alone in code page 936; every
    // other byte from 0x81 on leads a double-byte character.
    return byte > 0x80 && byte < 0xFF;
}

QString decodeWhole(QByteArrayView bytes)
{
    QStringDecoder &dec = decoder();
    dec.resetState();
    QString text = dec(bytes);
    if (dec.hasError())
        dec = QStringDecoder(kName, QStringConverter::Flag::Stateless);
    return text;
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
    if (bytes.isEmpty() || !isLeadByte(static_cast<unsigned char>(bytes.back())))
        return decodeWhole(bytes);
    // The converter drops a lead byte that ends the bytes without a trace.
    // Behind a blank, which is never a trail byte, such a byte becomes
    // U+FFFD like any other lead byte without its trail; the blank is then
    // taken off again.
    QByteArray padded;
    padded.reserve(bytes.size() + 1);
    padded.append(bytes).append(' ');
    QString text = decodeWhole(padded);
    text.chop(1);
    return text;
}

qint16 recordKeyOfBytes(unsigned char first, unsigned char second)
{
    if (!isLeadByte(first))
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
