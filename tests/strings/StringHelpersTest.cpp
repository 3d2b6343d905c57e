/*
 * Tests the string helpers in nuv::utils alongside their counterparts in nuv::core::strings,
 * running each table through both forms where both exist so the two stay in step. The tests cover
 * base64 coding, substring search and replacement, ASCII-only case change and rot13 over UTF-8
 * bytes, trimming and splitting, Pascal and C string buffers, and number formatting. Heap buffers
 * returned by the helpers are freed with delete[]. Out-parameters are seeded with non-null values
 * so that a reset to nullptr on failure is visible.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/core/foundation/Strings.h"
#include "framework/utils/Strings.h"

using namespace nuv::utils;
namespace strings = nuv::core::strings;

namespace {

// Builds a string of exactly n bytes so embedded NULs survive; bytes("\0\xff\xfe", 3) has size 3,
// where constructing from the pointer alone would stop at the first NUL and give an empty string.
std::string bytes(const char* s, size_t n) { return std::string(s, n); }

}  // namespace

// The first rows fix the padding rule: inputs of 1, 2 and 3 bytes get two, one and no "=", and
// "abcd" shows a fourth byte opening a new padded group.
TEST(Base64, EncodesAndDecodesTable)
{
    struct Case {
        std::string plain, encoded;
    } cases[] = {
        {"", ""},
        {"a", "YQ=="},
        {"ab", "YWI="},
        {"abc", "YWJj"},
        {"abcd", "YWJjZA=="},
        {"Hello, World!", "SGVsbG8sIFdvcmxkIQ=="},
        {bytes("\0\xff\xfe", 3), "AP/+"},
        {bytes("\xfb\xff", 2), "+/8="},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.encoded, base64Encode(c.plain)) << c.encoded;
        EXPECT_EQ(c.plain, base64Decode(c.encoded)) << c.encoded;
    }
}

TEST(Base64, DecodesEveryByteValueBack)
{
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    // n takes the values 0, 37, 74, 111, 148, 185 and 222; because 37 leaves remainder 1 when
    // divided by 3, n mod 3 cycles through 0, 1 and 2, so each padding form is round-tripped.
    for (size_t n = 0; n <= all.size(); n += 37)
        EXPECT_EQ(all.substr(0, n), base64Decode(base64Encode(all.substr(0, n))));
}

// Each row pins how the decoder treats input that is not strict base64; the expected output is
// whatever the decoding steps yield, with no error reported.
TEST(Base64, DecodesLooseInputAsDescribed)
{
    struct Case {
        std::string encoded, plain;
    } cases[] = {
        {"YQ==\n", "a"},             // the line break is skipped when counting pads
        {"YQ== \r\n", "a"},
        {"YQ", bytes("a\x0f", 2)},   // unpadded: the second byte is made with the filler
        {"=YWJj", ""},               // everything after the first "=" is ignored
        {"YWJj=ignored", "abc"},
        {"YW=Jj", "ao"},              // pads are counted at the end of the input only
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.plain, base64Decode(c.encoded)) << c.encoded;
}

TEST(Base64, BytesOutsideTheAlphabetDecodeWithoutFault)
{
    // High bytes must index the table as unsigned values: each maps to 255.
    std::string high = bytes("\x80\xff\xc3\xa9", 4);
    // Each high byte indexes the table as 255, so the expected bytes follow the decoder's bit
    // joining with all four indices at 255: (1020 + 3) & 0xFF = 255, (4080 + 15) & 0xFF = 255 and
    // (16320 + 255) & 0xFF = 191.
    std::string expected;
    expected.push_back(static_cast<char>((255 * 4 + ((255 & 0x30) >> 4)) & 0xFF));
    expected.push_back(static_cast<char>((255 * 16 + ((255 & 0x3C) >> 2)) & 0xFF));
    expected.push_back(static_cast<char>((255 * 64 + 255) & 0xFF));
    EXPECT_EQ(expected, base64Decode(high));
    EXPECT_EQ(3u, base64Decode("Y Q\n=").size());  // whitespace is decoded as 255, not skipped
}

// Matches may overlap: "aaaa" holds "aa" at offsets 0, 1 and 2, giving 3. An empty search string
// counts 0, as does a search longer than the text.
TEST(StringSearch, SubstrCountCountsOverlaps)
{
    struct Case {
        const char *s, *search;
        unsigned int count;
    } cases[] = {
        {"aaaa", "aa", 3}, {"abc", "", 0}, {"", "a", 0}, {"abcabc", "abc", 2}, {"ab", "abc", 0},
    };
    for (auto const& c : cases)
        EXPECT_EQ(c.count, stringSubstrCount(c.s, c.search)) << c.s << " / " << c.search;
    EXPECT_EQ(3u, strings::substrCount("aaaa", "aa"));
}

// Replacement runs left to right and never searches text it has already inserted, so "a" to "aa"
// on "aaa" stops at six characters instead of looping, and "aaaa" with "aa" yields two
// non-overlapping matches. An empty search string leaves the text unchanged.
TEST(StringSearch, ReplaceAllNeverSearchesInsertedText)
{
    struct Case {
        const char *s, *search, *replacement, *expected;
    } cases[] = {
        {"aaa", "a", "aa", "aaaaaa"},
        {"abc", "", "x", "abc"},
        {"a.b.c", ".", "", "abc"},
        {"aaaa", "aa", "b", "bb"},
        {"hello world", "o", "0", "hell0 w0rld"},
        {"xyz", "q", "r", "xyz"},
        {"", "a", "b", ""},
        {"\r\nab\r\n\r\n", "\r\n", "\r", "\rab\r\r"},
        {"ab", "ab", "", ""},
        {"abab", "ab", "ba", "baba"},
        {"a\rb", "\r", "\r\n", "a\r\nb"},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.expected, stringReplaceAll(c.s, c.search, c.replacement)) << c.s;
        EXPECT_EQ(c.expected, strings::replaceAll(c.s, c.search, c.replacement)) << c.s;
    }
}

// Only ASCII letters change case; the bytes of multi-byte sequences are copied unchanged, so in
// the first check the trailing "B" is the only byte altered.
TEST(StringCase, ChangesAsciiOnlyAndCopiesSequences)
{
    EXPECT_EQ("\xc3\x80" "b", stringLower("\xc3\x80" "B"));
    EXPECT_EQ("ABC-1\xc3\xa9\xf0\x9f\x98\x80Z", stringUpper("abc-1\xc3\xa9\xf0\x9f\x98\x80z"));
    EXPECT_EQ("mixed 42", strings::lowercase("MiXeD 42"));
    EXPECT_EQ("MIXED 42", strings::uppercase("MiXeD 42"));
    // Stray continuation bytes are single bytes below 0xC2 and pass through.
    EXPECT_EQ(bytes("\x80" "a\xc1", 3), stringLower(bytes("\x80" "A\xc1", 3)));
}

// A sequence cut off by the end of the string must not pull in bytes past it.
TEST(StringCase, TruncatedSequenceAtTheEndStaysInside)
{
    // Lower and upper case keep a cut-off sequence's bytes as they are, while rot13 drops them and
    // keeps only the rotated single byte, "A" to "N"; a lone lead byte gives an empty rot13
    // result.
    struct Case {
        std::string in, lower, upper, rot;
    } cases[] = {
        {bytes("A\xc3", 2), bytes("a\xc3", 2), bytes("A\xc3", 2), "N"},
        {bytes("A\xe2\x82", 3), bytes("a\xe2\x82", 3), bytes("A\xe2\x82", 3), "N"},
        {bytes("A\xf0\x9f\x98", 4), bytes("a\xf0\x9f\x98", 4), bytes("A\xf0\x9f\x98", 4), "N"},
        {bytes("\xf4", 1), bytes("\xf4", 1), bytes("\xf4", 1), ""},
        {bytes("\xff", 1), bytes("\xff", 1), bytes("\xff", 1), ""},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.lower, stringLower(c.in));
        EXPECT_EQ(c.upper, stringUpper(c.in));
        EXPECT_EQ(c.rot, rot13(c.in));
    }
}

// rot13 shifts ASCII letters by 13 within their case, wrapping past the end: "x" at index 23 goes
// to 36 - 26 = 10, "k". Other single bytes pass through, multi-byte sequences are dropped whole,
// and two applications restore the text.
TEST(StringCase, Rot13KeepsSingleBytesAndDropsSequences)
{
    EXPECT_EQ("Uryyb", rot13("Hello"));
    EXPECT_EQ("k", rot13("x\xc3\xa9"));
    EXPECT_EQ("NOPQRSTUVWXYZABCDEFGHIJKLMnopqrstuvwxyzabcdefghijklm 0-9!",
              rot13("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz 0-9!"));
    EXPECT_EQ("nop", rot13("a\xf0\x9f\x98\x80" "b\xe2\x82\xac" "c"));
    EXPECT_EQ("Hello", rot13(rot13("Hello")));
}

// Only space, tab, CR, LF, VT and FF are removed, and only at the two ends; inner whitespace, as
// in "a b", stays.
TEST(StringTrim, RemovesTheSixWhitespaceCharacters)
{
    struct Case {
        std::string in, out;
    } cases[] = {
        {" \t x \r\n", "x"},
        {"\v\f a b \f\v", "a b"},
        {" \t\r\n\v\f", ""},
        {"", ""},
        {"x", "x"},
        {bytes("\0x\0", 3), bytes("\0x\0", 3)},  // NUL is not whitespace
        {"\xc2\xa0x", "\xc2\xa0x"},              // nor is a no-break space
    };
    for (auto const& c : cases) {
        EXPECT_EQ(c.out, stringTrim(c.in));
        EXPECT_EQ(c.out, strings::trim(c.in));
    }
}

// There is always one more piece than the separator count, and empty pieces are kept at either end
// and between adjacent separators.
TEST(StringSplit, PiecesTable)
{
    struct Case {
        std::string s, separator;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b,", ",", {"a", "b", ""}},
        {"a,b,c", ",", {"a", "b", "c"}},
        {",a", ",", {"", "a"}},
        {",", ",", {"", ""}},
        {"a::b::::c", "::", {"a", "b", "", "c", ""}},
        {"aaa", "aa", {"", "a", ""}},  // overlaps counted, not split: surplus pieces are empty
    };
    for (auto const& c : cases) {
        // Seeded with "old" so the check proves that split replaces the vector's contents rather
        // than appending to them.
        std::vector<std::string> pieces{"old"};
        ASSERT_TRUE(strings::split(c.s, c.separator, pieces)) << c.s;
        EXPECT_EQ(c.pieces, pieces) << c.s;

        // The array form allocates with new[], so the test must call delete[]; only its count is
        // compared with the vector form.
        std::string* array = nullptr;
        unsigned int count = 0;
        ASSERT_TRUE(stringSplit(c.s, c.separator, array, count));
        EXPECT_EQ(c.pieces.size(), count);
        delete[] array;
    }
}

// No separator in the text, an empty separator, or empty text all return false and leave the
// vector as it was. The array form still resets count from 7 to 0 and leaves the array null.
TEST(StringSplit, NoSeparatorLeavesPiecesUntouched)
{
    std::vector<std::string> pieces{"keep", "me"};
    EXPECT_FALSE(strings::split("a", ",", pieces));
    EXPECT_FALSE(strings::split("a,b", "", pieces));
    EXPECT_FALSE(strings::split("", ",", pieces));
    EXPECT_EQ((std::vector<std::string>{"keep", "me"}), pieces);

    std::string* array = nullptr;
    unsigned int count = 7;
    EXPECT_FALSE(stringSplit("abc", ",", array, count));
    EXPECT_EQ(0u, count);
    EXPECT_EQ(nullptr, array);
}

// Here a Pascal string is a length byte followed by the characters, so 255 characters is the
// longest that fits.
TEST(CStrings, PascalStringLimitsAndRoundTrip)
{
    std::string s255(255, 'x'), s256(256, 'x');
    // Seeded with address 1, which is never dereferenced, so the test can see whether the call
    // overwrote the pointer.
    unsigned char* p = reinterpret_cast<unsigned char*>(1);
    ASSERT_TRUE(cStringToPString(s255.c_str(), p));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(255, p[0]);
    // The buffer holds the length byte, 255 characters and a terminating zero at index 256, 257
    // bytes in all.
    EXPECT_EQ(0, p[256]);
    std::string back;
    EXPECT_TRUE(pStringToStdString(p, back));
    EXPECT_EQ(s255, back);
    delete[] p;

    p = reinterpret_cast<unsigned char*>(1);
    // A length of 256 cannot be stored in one byte, so the call returns false and sets the
    // out-pointer to nullptr.
    EXPECT_FALSE(cStringToPString(s256.c_str(), p));
    EXPECT_EQ(nullptr, p);
    p = reinterpret_cast<unsigned char*>(1);
    EXPECT_FALSE(cStringToPString(nullptr, p));
    EXPECT_EQ(nullptr, p);

    // The std::string form stops at the first NUL.
    ASSERT_TRUE(stdStringToPString(bytes("ab\0cd", 5), p));
    EXPECT_EQ(2, p[0]);
    delete[] p;

    char* c = reinterpret_cast<char*>(1);
    EXPECT_FALSE(pStringToCString(nullptr, c));
    EXPECT_EQ(nullptr, c);
    back = "untouched";
    EXPECT_FALSE(pStringToStdString(nullptr, back));
    EXPECT_EQ("untouched", back);

    // A single zero length byte is an empty Pascal string; it still converts, to a heap "" that
    // must be deleted.
    const unsigned char empty[] = {0};
    ASSERT_TRUE(pStringToCString(empty, c));
    EXPECT_STREQ("", c);
    delete[] c;
}

TEST(CStrings, CopiesAndNulls)
{
    char* c = nullptr;
    ASSERT_TRUE(unconstCString("text", c));
    EXPECT_STREQ("text", c);
    delete[] c;
    EXPECT_FALSE(unconstCString(nullptr, c));
    EXPECT_EQ(nullptr, c);

    // Copies up to the first NUL; the memcmp shows the bytes after "ab" are zero through index 5,
    // so "cd" is not carried over.
    c = stdStringToCString(bytes("ab\0cd", 5));
    EXPECT_EQ(0, std::memcmp(c, "ab\0\0\0\0", 6));
    delete[] c;

    EXPECT_EQ("", cStringToStdString(nullptr));
    EXPECT_EQ("ab", cStringToStdString("ab\0cd"));
}

// The minimum is written as -2147483647 - 1 because 2147483648 does not fit in int as a literal.
// The floating forms follow the %g style: six significant digits, trailing zeros dropped, and
// exponent form for 1234567.0 and 0.00001.
TEST(NumberTexts, IntegersAndFloats)
{
    EXPECT_EQ("0", itoa(0));
    EXPECT_EQ("-42", itoa(-42));
    EXPECT_EQ("-2147483648", itoa(-2147483647 - 1));
    EXPECT_EQ("9223372036854775807", ltoa(9223372036854775807LL));
    EXPECT_EQ("0.5", dtoa(0.5));
    EXPECT_EQ("100", dtoa(100.0));
    EXPECT_EQ("1.23457e+06", dtoa(1234567.0));
    EXPECT_EQ("1e-05", dtoa(0.00001));
    EXPECT_EQ("0.1", ftoa(0.1f));
    EXPECT_EQ("-3.14159", ldtoa(-3.14159265358979L));
}

// In these cases 0x41424344 comes out as its four bytes from high to low, while 100, -5 and 0x7FFF
// come out as decimal text; 0x8000 is taken as four raw bytes, NULs included.
TEST(NumberTexts, FourCharCodes)
{
    EXPECT_EQ("ABCD", fourCharCodeToString(0x41424344));
    EXPECT_EQ("100", fourCharCodeToString(100));
    EXPECT_EQ("-5", fourCharCodeToString(-5));
    EXPECT_EQ("32767", fourCharCodeToString(0x7FFF));
    EXPECT_EQ(bytes("\0\0\x80\0", 4), fourCharCodeToString(0x8000));
}
