#pragma once
// The public string helpers. Text is UTF-8 in std::string; UTF-16 units are the host's ASUnicode.
#include <string>
#include <vector>

namespace nuv {
namespace core {
namespace strings {

typedef std::basic_string<unsigned short> UTF16String;
typedef std::basic_string<unsigned int> UTF32String;

std::string replaceAll(std::string const& subject, std::string const& search, std::string const& replacement);
std::string lowercase(std::string const& s);
std::string uppercase(std::string const& s);
std::string trim(std::string const& s);
unsigned int substrCount(std::string const& s, std::string const& search);
// false, with pieces untouched, when s holds no separator.
bool split(std::string const& s, std::string const& separator, std::vector<std::string>& pieces);

// Conversions through the host's Unicode strings; empty when the host's string suite is missing.
UTF16String utf8ToUTF16(std::string const& s);
UTF32String utf8ToUTF32(std::string const& s);
std::string utf16ToUTF8(UTF16String const& u);
UTF32String utf16ToUTF32(UTF16String const& u);
std::string utf32ToUTF8(UTF32String const& w);
UTF16String utf32ToUTF16(UTF32String const& w);

}  // namespace strings
}  // namespace core
}  // namespace nuv
