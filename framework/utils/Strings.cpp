/*
 * Implements the string helpers: conversions between C strings, length-prefixed byte strings and
 * std::string, number formatting through ostringstream, search and replace, case mapping,
 * trimming, splitting, four-character codes, rot13 and Base64. Case mapping and rot13 share one
 * UTF-8 walk built on sequenceLength: bytes below 0xC2 are handled one at a time and a lead byte
 * of 0xC2 or above carries its whole sequence. Base64 encoding indexes kBase64Alphabet directly,
 * while decoding looks characters up in a 256-entry table built lazily from the same alphabet.
 */
#include "framework/utils/Strings.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

namespace nuv {
namespace utils {

namespace {

// Bytes in the UTF-8 sequence a byte of 0xC2 or above leads.
size_t sequenceLength(unsigned char lead)
{
    // Only the lead byte is read: 0xC2 to 0xDF give 2, 0xE0 to 0xEF give 3, 0xF0 and above give 4;
    // continuation bytes are not checked.
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

template <typename T>
std::string streamed(T value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

int lowerByte(int c) { return std::tolower(c); }
int upperByte(int c) { return std::toupper(c); }

template <int (*Convert)(int)>
std::string mapSingleBytes(std::string const& s)
{
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // ASCII and the bytes 0x80 to 0xC1 go through Convert one at a time; only bytes from 0xC2
        // up start a copied run.
        if (b < 0xC2) {
            out.push_back(static_cast<char>(Convert(b)));
            ++i;
        } else {
            // A sequence cut off by the end of the string is copied as far as it goes.
            size_t n = std::min(sequenceLength(b), s.size() - i);
            out.append(s, i, n);
            i += n;
        }
    }
    return out;
}

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct Base64DecodeTable {
    unsigned char value[256];
    Base64DecodeTable()
    {
        // Every byte outside the alphabet, '=' and whitespace included, decodes to 255.
        std::memset(value, 255, sizeof value);
        for (int i = 0; i < 64; ++i)
            value[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<unsigned char>(i);
    }
};

// Built on first use, so Base64 works from other files' static initialisers too.
const Base64DecodeTable& base64DecodeTable()
{
    static const Base64DecodeTable table;
    return table;
}

void decodeQuad(const unsigned char (&v)[4], char (&out)[3])
{
    // Packs four 6-bit values into three bytes: "TWFu" is 19, 22, 5, 46, giving 77, (352 + 1) &
    // 0xFF = 97 and (320 + 46) & 0xFF = 110, that is "Man"; the masks drop bits shifted past the
    // byte.
    out[0] = static_cast<char>((v[0] * 4 + ((v[1] & 0x30) >> 4)) & 0xFF);
    out[1] = static_cast<char>((v[1] * 16 + ((v[2] & 0x3C) >> 2)) & 0xFF);
    out[2] = static_cast<char>((v[2] * 64 + v[3]) & 0xFF);
}

}  // namespace

bool unconstCString(char const* s, char*& out)
{
    if (!s) {
        out = nullptr;
        return false;
    }
    // The copy includes the terminating NUL, so out is a C string of the same length.
    size_t n = std::strlen(s);
    out = new char[n + 1];
    std::memcpy(out, s, n + 1);
    return true;
}

bool cStringToPString(char const* s, unsigned char*& out)
{
    out = nullptr;
    if (!s)
        return false;
    size_t n = std::strlen(s);
    // The length must fit the one prefix byte, so 255 characters is the longest accepted; on
    // failure out stays null.
    if (n >= 256)
        return false;
    // One prefix byte, n text bytes and a trailing NUL, so out + 1 can also be read as a C string.
    out = new unsigned char[n + 2];
    out[0] = static_cast<unsigned char>(n);
    std::memcpy(out + 1, s, n);
    out[n + 1] = 0;
    return true;
}

bool pStringToCString(unsigned char const* p, char*& out)
{
    out = nullptr;
    if (!p)
        return false;
    // The length comes from the prefix byte alone, so p must hold at least p[0] bytes after it;
    // NULs among them are copied as they are.
    size_t n = p[0];
    out = new char[n + 1];
    std::memcpy(out, p + 1, n);
    out[n] = 0;
    return true;
}

bool stdStringToPString(std::string const& s, unsigned char*& out) { return cStringToPString(s.c_str(), out); }

char* stdStringToCString(std::string const& s)
{
    char* out = new char[s.size() + 1];
    // strlen stops at the first NUL: for "ab\0cd" n is 2 and the remaining four bytes of out,
    // terminator included, are zeroed, so out reads as "ab".
    size_t n = std::strlen(s.c_str());
    std::memcpy(out, s.data(), n);
    std::memset(out + n, 0, s.size() + 1 - n);
    return out;
}

bool pStringToStdString(unsigned char const* p, std::string& out)
{
    char* c = nullptr;
    if (!pStringToCString(p, c))
        return false;
    // assign stops at the first NUL of c, and c is freed before returning.
    out.assign(c);
    delete[] c;
    return true;
}

std::string cStringToStdString(char const* s) { return s ? std::string(s) : std::string(); }

std::string itoa(int value) { return streamed(value); }
std::string ltoa(long long value) { return streamed(value); }
std::string ftoa(float value) { return streamed(static_cast<double>(value)); }
std::string dtoa(double value) { return streamed(value); }
std::string ldtoa(long double value) { return streamed(value); }

unsigned int stringSubstrCount(std::string const& s, std::string const& search)
{
    // An empty search answers 0; otherwise each search resumes one byte past the last match, which
    // is what lets matches overlap.
    if (search.empty())
        return 0;
    unsigned int count = 0;
    for (size_t pos = s.find(search); pos != std::string::npos; pos = s.find(search, pos + 1))
        ++count;
    return count;
}

std::string stringReplaceAll(std::string const& s, std::string const& search, std::string const& replacement)
{
    if (search.empty())
        return s;
    // One pass into a new string: replacing in place would move the rest of the text each time.
    std::string out;
    size_t from = 0;
    // Searching resumes at from, past the whole match, so replacements never overlap: "aaa" with
    // "aa" replaced by "b" becomes "ba".
    for (size_t pos = s.find(search); pos != std::string::npos; pos = s.find(search, from)) {
        if (out.empty())
            out.reserve(s.size());
        out.append(s, from, pos - from);
        out += replacement;
        from = pos + search.size();
    }
    // from is still 0 only when nothing matched, since a match moves it past a non-empty search;
    // the input then comes back unchanged.
    if (from == 0)
        return s;
    out.append(s, from, std::string::npos);
    return out;
}

std::string stringLower(std::string const& s) { return mapSingleBytes<lowerByte>(s); }

std::string stringUpper(std::string const& s) { return mapSingleBytes<upperByte>(s); }

std::string stringTrim(std::string const& s)
{
    static const char kWhitespace[] = " \t\v\r\n\f";
    // Only these six ASCII whitespace bytes are trimmed; a string made only of them becomes empty.
    size_t first = s.find_first_not_of(kWhitespace);
    if (first == std::string::npos)
        return std::string();
    size_t last = s.find_last_not_of(kWhitespace);
    return s.substr(first, last - first + 1);
}

bool stringSplit(std::string const& s, std::string const& separator, std::string*& pieces, unsigned int& count)
{
    // The array is sized from the overlapping count: "a,b," with "," gives n = 2 and three pieces,
    // "a", "b" and an empty one left when pos reaches the end of s.
    unsigned int n = stringSubstrCount(s, separator);
    count = n;
    // With no separator count ends as 0 and pieces is left as it was.
    if (n == 0)
        return false;
    count = n + 1;
    pieces = new std::string[count];
    // Splitting takes occurrences without overlap, so it never finds more than count pieces;
    // the ones it does not reach stay empty.
    size_t pos = 0;
    unsigned int index = 0;
    while (index < count) {
        size_t found = s.find(separator, pos);
        pieces[index++] = s.substr(pos, found == std::string::npos ? std::string::npos : found - pos);
        if (found == std::string::npos)
            break;
        pos = found + separator.size();
        if (pos >= s.size())
            break;
    }
    return true;
}

std::string fourCharCodeToString(int code)
{
    // Values below 0x8000, negatives included, come back as decimal text; larger ones become four
    // bytes, most significant first, so 0x41424344 gives "ABCD".
    if (code < 0x8000)
        return ltoa(code);
    unsigned int u = static_cast<unsigned int>(code);
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((u >> (24 - 8 * i)) & 0xFF);
    return out;
}

std::string rot13(std::string const& s)
{
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (b >= 0xC2) {
            // A sequence cut off by the end of the string ends the walk.
            i += std::min(sequenceLength(b), s.size() - i);
            continue;
        }
        // Only ASCII letters rotate, so applying rot13 twice gives back the single-byte text.
        if (b >= 'a' && b <= 'z')
            b = static_cast<unsigned char>('a' + (b - 'a' + 13) % 26);
        else if (b >= 'A' && b <= 'Z')
            b = static_cast<unsigned char>('A' + (b - 'A' + 13) % 26);
        out.push_back(static_cast<char>(b));
        ++i;
    }
    return out;
}

std::string base64Encode(std::string const& s)
{
    std::string out;
    // Every started group of three input bytes becomes four characters: 5 bytes reserve 8.
    out.reserve((s.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= s.size(); i += 3) {
        unsigned int b0 = static_cast<unsigned char>(s[i]), b1 = static_cast<unsigned char>(s[i + 1]),
                     b2 = static_cast<unsigned char>(s[i + 2]);
        out.push_back(kBase64Alphabet[b0 >> 2]);
        out.push_back(kBase64Alphabet[((b0 & 0x03) << 4) | (b1 >> 4)]);
        out.push_back(kBase64Alphabet[((b1 & 0x0F) << 2) | (b2 >> 6)]);
        out.push_back(kBase64Alphabet[b2 & 0x3F]);
    }
    // One or two leftover bytes are padded with zero bits and then '=' up to a multiple of four:
    // "Ma" gives "TWE=" and "M" gives "TQ==".
    size_t rest = s.size() - i;
    if (rest > 0) {
        unsigned int b0 = static_cast<unsigned char>(s[i]);
        unsigned int b1 = rest > 1 ? static_cast<unsigned char>(s[i + 1]) : 0;
        out.push_back(kBase64Alphabet[b0 >> 2]);
        out.push_back(kBase64Alphabet[((b0 & 0x03) << 4) | (b1 >> 4)]);
        if (rest > 1)
            out.push_back(kBase64Alphabet[(b1 & 0x0F) << 2]);
        while (out.size() % 4 != 0)
            out.push_back('=');
    }
    return out;
}

std::string base64Decode(std::string const& s)
{
    // Decoding stops at the first '=' wherever it appears; everything before it is read in groups
    // of four.
    size_t end = s.find('=');
    if (end == std::string::npos)
        end = s.size();
    std::string out;
    out.reserve(end / 4 * 3 + 3);
    unsigned char quad[4];
    char bytes[3];
    size_t filled = 0;
    for (size_t i = 0; i < end; ++i) {
        quad[filled++] = base64DecodeTable().value[static_cast<unsigned char>(s[i])];
        if (filled == 4) {
            decodeQuad(quad, bytes);
            out.append(bytes, 3);
            filled = 0;
        }
    }
    if (filled > 0) {
        for (size_t k = filled; k < 4; ++k)
            quad[k] = base64DecodeTable().value[0];
        decodeQuad(quad, bytes);
        int pads = 0;
        // Trailing '=' are counted from the end, skipping whitespace, at most three: "TWE=" leaves
        // three values and one pad, so two bytes are kept, and "TQ==" two values and two pads, so
        // one byte.
        for (size_t i = s.size(); i > 0 && pads < 3; --i) {
            unsigned char c = static_cast<unsigned char>(s[i - 1]);
            if (std::isspace(c))
                continue;
            if (c != '=')
                break;
            ++pads;
        }
        out.append(bytes, std::min(2, 3 - pads));
    }
    return out;
}

}  // namespace utils
}  // namespace nuv
