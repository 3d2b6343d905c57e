#pragma once
// The framework's working set of string helpers. Text is UTF-8 in std::string; helpers that look at
// characters pass multi-byte sequences through whole and never read past the end of a string cut
// off inside one.
#include <string>

namespace nuv {
namespace utils {

// C and length-prefixed strings. Arrays handed out are allocated with new[]; the caller delete[]s them.
bool unconstCString(char const* s, char*& out);
bool cStringToPString(char const* s, unsigned char*& out);
bool pStringToCString(unsigned char const* p, char*& out);
bool stdStringToPString(std::string const& s, unsigned char*& out);
char* stdStringToCString(std::string const& s);
bool pStringToStdString(unsigned char const* p, std::string& out);
std::string cStringToStdString(char const* s);

// Numbers as a default-configured output stream writes them.
std::string itoa(int value);
std::string ltoa(long long value);
std::string ftoa(float value);
std::string dtoa(double value);
std::string ldtoa(long double value);

// Overlapping occurrences count: "aaaa" holds "aa" three times.
unsigned int stringSubstrCount(std::string const& s, std::string const& search);
std::string stringReplaceAll(std::string const& s, std::string const& search, std::string const& replacement);
std::string stringLower(std::string const& s);
std::string stringUpper(std::string const& s);
std::string stringTrim(std::string const& s);
// On success pieces is a new[] array of count strings; false (pieces not set) when s has no separator.
bool stringSplit(std::string const& s, std::string const& separator, std::string*& pieces, unsigned int& count);

std::string fourCharCodeToString(int code);
// Keeps single-byte characters only (letters rotated) and drops multi-byte sequences.
std::string rot13(std::string const& s);
std::string base64Encode(std::string const& s);
std::string base64Decode(std::string const& s);

}  // namespace utils
}  // namespace nuv
