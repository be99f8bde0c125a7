#pragma once

#include <cstddef>
#include <cstdint>

// The tables of code page 936, made at build time from the system's own GBK
// converter (tools/codepagegen), so that the program needs no converter of
// its own at run time.
namespace codepage936::tables {

// Double-byte characters: lead bytes 0x81 to 0xFE, trail bytes 0x40 to
// 0xFE. 0 marks a pair that is no character; its trail byte then stands on
// its own.
constexpr int kFirstLead = 0x81;
constexpr int kLastLead = 0xFE;
constexpr int kFirstTrail = 0x40;
constexpr int kLastTrail = 0xFE;
constexpr int kTrailCount = kLastTrail - kFirstTrail + 1;
extern const char16_t kDoubleByteCharacters[(kLastLead - kFirstLead + 1) * kTrailCount];

// The bytes 0x80 and 0xFF, the only bytes from 0x80 on that stand alone.
extern const char16_t kByte80Character;
extern const char16_t kByteFFCharacter;

// Every character from U+0080 on that has a code, in the order of the
// characters: codes below 0x100 are one byte, the others two (lead byte
// high).
struct Encoding
{
    char16_t character;
    std::uint16_t code;
};
extern const Encoding kEncodings[];
extern const std::size_t kEncodingCount;

} // namespace codepage936::tables
