#include "platform/codepage936.h"

#include "platform/codepage936tables.h"

#include <algorithm>

namespace codepage936 {
namespace {

using namespace tables;

constexpr char kUnencodable = '?';

bool isLeadByte(unsigned char byte)
{
    return byte >= kFirstLead && byte <= kLastLead;
}

// The character of a lead byte and the byte after it; 0 when the pair is
// no character.
char16_t pairCharacter(unsigned char lead, unsigned char trail)
{
    if (trail < kFirstTrail || trail > kLastTrail)
        return 0;
    return kDoubleByteCharacters[(lead - kFirstLead) * kTrailCount + (trail - kFirstTrail)];
}

// The code of one character, or -1 when the code page has none.
int codeOf(char32_t character)
{
    if (character < 0x80)
        return int(character);
    if (character > 0xFFFF)
        return -1;
    const Encoding *end = kEncodings + kEncodingCount;
    const Encoding *found = std::lower_bound(kEncodings, end, char16_t(character),
                                             [](const Encoding &e, char16_t c) { return e.character < c; });
    return found != end && found->character == character ? found->code : -1;
}

// The code of the first character of text (a surrogate pair counts as one
// character) and its length in UTF-16 units; the code is -1 when the code
// page has none.
struct FirstCode
{
    int code;
    qsizetype length;
};

FirstCode firstCode(QStringView text)
{
    if (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return {-1, 2};
    if (text[0].isSurrogate())
        return {-1, 1};
    return {codeOf(text[0].unicode()), 1};
}

} // namespace

QByteArray encode(QStringView text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    while (!text.isEmpty()) {
        const FirstCode first = firstCode(text);
        if (first.code < 0)
            out += kUnencodable;
        else if (first.code < 0x100)
            out += char(first.code);
        else
            out.append(char(first.code >> 8)).append(char(first.code & 0xFF));
        text = text.sliced(first.length);
    }
    return out;
}

QString decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            text += QChar(byte);
        } else if (byte == 0x80) {
            text += QChar(kByte80Character);
        } else if (byte == 0xFF) {
            text += QChar(kByteFFCharacter);
        } else {
            const char16_t pair =
                i + 1 < bytes.size() ? pairCharacter(byte, static_cast<unsigned char>(bytes[i + 1])) : 0;
            if (pair != 0) {
                text += QChar(pair);
                ++i;
            } else {
                // A lead byte with no trail byte it makes a character with:
                // the next byte is read on its own.
                text += QChar::ReplacementCharacter;
            }
        }
    }
    return text;
}

qint16 recordKeyOfBytes(unsigned char first, unsigned char second)
{
    // 0x80 (the euro sign) and 0xFF stand alone in code page 936; every
    // other byte from 0x81 on leads a double-byte character.
    if (!isLeadByte(first))
        return static_cast<qint16>(first);
    return static_cast<qint16>(static_cast<quint16>((first << 8) | second));
}

qint16 recordKey(QStringView text)
{
    if (text.isEmpty())
        return 0;
    const int code = firstCode(text).code;
    if (code < 0)
        return kUnencodable;
    if (code < 0x100)
        return static_cast<qint16>(code);
    return recordKeyOfBytes(static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code & 0xFF));
}

} // namespace codepage936
