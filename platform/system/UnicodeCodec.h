#pragma once
// UTF-8, UTF-16 and UTF-32 coding shared by the Foundation strings and the host's Unicode strings.
// Decoders never read past the given length; strict decoding refuses bad input, lenient decoding
// turns each bad UTF-16 unit, and each maximal ill-formed UTF-8 subsequence (the bytes that could
// still have begun a character), into one U+FFFD.
#include <cstddef>
#include <cstdint>
#include <string>

namespace nuvsys {
namespace unicode {

typedef std::basic_string<uint16_t> UTF16String;
typedef std::basic_string<uint32_t> UTF32String;

constexpr uint32_t kReplacementCharacter = 0xFFFD;

// A Unicode scalar value: up to U+10FFFF and not a surrogate.
bool isScalarValue(uint32_t c);

bool decodeUTF8(const char* bytes, size_t length, UTF32String& out, bool lenient);
bool decodeUTF16(const uint16_t* units, size_t length, UTF32String& out, bool lenient);

// Values that are not scalar values are written as U+FFFD.
void appendUTF8(uint32_t c, std::string& out);
void appendUTF16(uint32_t c, UTF16String& out);

}  // namespace unicode
}  // namespace nuvsys
