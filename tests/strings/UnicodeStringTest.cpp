/*
 * Checks conversions among UTF-8, UTF-16 and UTF-32, and the ai::UnicodeString wrapper, all of
 * which work through the host's Unicode string suite reached via the global sSPBasic. The fixture
 * builds a fresh host and points sSPBasic at its basic suite. TearDown gives every suite back,
 * then requires the suite global to be cleared, nothing outstanding at the host and no Unicode
 * string left alive. kTexts rows are converted in every direction, invalid input is shown to
 * become U+FFFD, and a refused or unreachable suite is shown to give empty results.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/core/foundation/Strings.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/host/Host.h"
#include "platform/host/UnicodeStringSuite.h"
#include "platform/sdk/UnicodeString.h"

namespace strings = nuv::core::strings;
using strings::UTF16String;
using strings::UTF32String;

namespace {

class UnicodeStrings : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.reset(new host::Host);
        sSPBasic = host->basicSuite();
    }
    // sSPBasic is restored first because a test may have cleared it, and releaseAll gives suites
    // back through the host.
    void TearDown() override
    {
        sSPBasic = host->basicSuite();
        nuv::plugin::Suite::releaseAll();
        sSPBasic = nullptr;
        EXPECT_EQ(nullptr, __nuvplugin_sAIUnicodeString);
        EXPECT_EQ(0, host->outstandingTotal());
        EXPECT_EQ(0, host::liveUnicodeStrings());
        host.reset();
    }
    std::unique_ptr<host::Host> host;
};

// Copies code units into the framework's string types so they can be compared directly with
// conversion results.
UTF16String u16(std::u16string const& s) { return UTF16String(s.begin(), s.end()); }
UTF32String u32(std::u32string const& s) { return UTF32String(s.begin(), s.end()); }

// One text in three encodings; each row must convert to and from every form unchanged.
struct Text {
    std::string utf8;
    std::u16string utf16;
    std::u32string utf32;
};

// The rows cover the empty string, an embedded NUL, and UTF-8 sequences of two, three and four
// bytes, where the four-byte ones become surrogate pairs in UTF-16.
const Text kTexts[] = {
    {"", u"", U""},
    {"plain ascii", u"plain ascii", U"plain ascii"},
    {std::string("a\0b", 3), std::u16string(u"a\0b", 3), std::u32string(U"a\0b", 3)},
    {"\xc3\xa9\xc3\x9f\xd0\x96", u"\u00e9\u00df\u0416", U"\u00e9\u00df\u0416"},
    {"\xe2\x82\xac\xef\xbf\xbd\xee\x80\x80\xef\xbf\xbf", u"\u20ac\ufffd\ue000\uffff", U"\u20ac\ufffd\ue000\uffff"},
    {"\xef\xbb\xbfx", u"\ufeffx", U"\ufeffx"},  // a byte order mark is kept as a character
    {"\xf0\x9f\x98\x80", u"\U0001F600", U"\U0001F600"},
    {"a\xf0\x90\x80\x80z\xf4\x8f\xbf\xbf", u"a\U00010000z\U0010FFFF", U"a\U00010000z\U0010FFFF"},
    {"\xf0\x9d\x84\x9e\xe6\xbc\xa2\xf0\x9f\x87\xab\xf0\x9f\x87\xb7",
     u"\U0001D11E\u6f22\U0001F1EB\U0001F1F7", U"\U0001D11E\u6f22\U0001F1EB\U0001F1F7"},
};

}  // namespace

TEST_F(UnicodeStrings, ConversionsRoundTripEveryForm)
{
    for (auto const& t : kTexts) {
        SCOPED_TRACE(t.utf8);
        UTF16String w16 = u16(t.utf16);
        UTF32String w32 = u32(t.utf32);
        EXPECT_EQ(w16, strings::utf8ToUTF16(t.utf8));
        EXPECT_EQ(w32, strings::utf8ToUTF32(t.utf8));
        EXPECT_EQ(t.utf8, strings::utf16ToUTF8(w16));
        EXPECT_EQ(w32, strings::utf16ToUTF32(w16));
        EXPECT_EQ(t.utf8, strings::utf32ToUTF8(w32));
        EXPECT_EQ(w16, strings::utf32ToUTF16(w32));
    }
}

// Below 0x800 every value is taken, and above it every 97th, skipping 0xD800 to 0xDFFF, which
// holds no scalar values. 0x10FFFF is appended so the top value is always present.
TEST_F(UnicodeStrings, EveryScalarValueRoundTrips)
{
    UTF32String all;
    for (unsigned int c = 1; c <= 0x10FFFF; c += (c < 0x800 ? 1 : 97))
        if (c < 0xD800 || c > 0xDFFF)
            all.push_back(c);
    all.push_back(0x10FFFF);
    std::string utf8 = strings::utf32ToUTF8(all);
    EXPECT_EQ(all, strings::utf8ToUTF32(utf8));
    EXPECT_EQ(all, strings::utf16ToUTF32(strings::utf8ToUTF16(utf8)));
    EXPECT_EQ(utf8, strings::utf16ToUTF8(strings::utf32ToUTF16(all)));
}

// length and at count characters, not UTF-16 units: the three characters need four units because
// the four-byte one becomes a surrogate pair. Calling at past the end gives 0.
TEST_F(UnicodeStrings, LengthAndAtCountCharacters)
{
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    ai::UnicodeString u = ai::UnicodeString::FromUTF8("a\xf0\x9f\x98\x80\xc3\xa9");
    EXPECT_EQ(3u, u.length());
    EXPECT_EQ(0x1F600u, u.at(1));
    EXPECT_EQ(0xE9u, u.at(2));
    EXPECT_EQ(0u, u.at(3));
    EXPECT_EQ(4u, u.as_ASUnicode().size());

    // Appending to the copy leaves u at three characters, so the copy does not share u's text.
    ai::UnicodeString copy(u);
    copy.append(ai::UnicodeString(2, 0x10FFFF));
    EXPECT_EQ(5u, copy.length());
    EXPECT_EQ(3u, u.length());
    ai::UnicodeString moved(std::move(copy));
    EXPECT_EQ(5u, moved.length());
    u = moved;
    EXPECT_EQ("a\xf0\x9f\x98\x80\xc3\xa9\xf4\x8f\xbf\xbf\xf4\x8f\xbf\xbf", nuv::plugin::uStringToStdString(u));

    ai::UnicodeString empty;
    empty.append(ai::UnicodeString("x", kAIUTF8CharacterEncoding));
    EXPECT_EQ("x", empty.getInStdString(kAIUTF8CharacterEncoding));
}

// The round trip through stdStringToUString keeps only the text before the first NUL, so the row
// with an embedded NUL comes back as "a".
TEST_F(UnicodeStrings, StdStringAndUStringConvert)
{
    for (auto const& t : kTexts) {
        std::string cForm = t.utf8.c_str();  // the C form ends at a NUL
        EXPECT_EQ(cForm, nuv::plugin::uStringToStdString(nuv::plugin::stdStringToUString(t.utf8)));
    }
}

// Invalid text becomes replacement characters; nothing is read past the end of the input.
TEST_F(UnicodeStrings, InvalidInputIsReplacedNotOverread)
{
    ASSERT_TRUE(nuv::plugin::acquireSuite<AIUnicodeStringSuite>());
    AIUnicodeStringSuite* suite = __nuvplugin_sAIUnicodeString;
    struct Case {
        std::string bytes;
        std::u32string chars;
    } cases[] = {
        {"ab\xc3", U"ab\ufffd"},
        {"ab\xe2\x82", U"ab\ufffd"},
        {"ab\xf0\x9f\x98", U"ab\ufffd"},
        {"\x80x", U"\ufffdx"},
        {"\xc0\xaf", U"\ufffd\ufffd"},
        {"\xff\xfe", U"\ufffd\ufffd"},
        {"a\xc3(", U"a\ufffd("},
        // One U+FFFD per maximal ill-formed subsequence: the bytes that could still have begun a
        // character (overlong forms, surrogates and values past U+10FFFF stop at their lead).
        {"\xe0\x80\x80", U"\ufffd\ufffd\ufffd"},
        {"\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},
        {"\xf0\x80\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"},
        {"\xf4\x90\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"},
        {"\xe0\xa0", U"\ufffd"},
        {"\xf1\x80\x80z", U"\ufffdz"},
        {"a\xf1\x80\x80\xe1\x80\xc2" "b\x80" "c\x80\xbf" "d",
         U"a\ufffd\ufffd\ufffd" "b\ufffd" "c\ufffd\ufffd" "d"},
    };
    for (auto const& c : cases) {
        // An exact-size heap copy, so that a read past its end is caught.
        std::unique_ptr<char[]> exact(new char[c.bytes.size()]);
        std::memcpy(exact.get(), c.bytes.data(), c.bytes.size());
        AIUnicodeStringRef ref = nullptr;
        // Initialize receives the byte count explicitly because the buffer has no terminating NUL.
        ASSERT_EQ(kNoErr, suite->Initialize(&ref, exact.get(), c.bytes.size(), kAIUTF8CharacterEncoding));
        UTF32String got;
        for (size_t i = 0; i < suite->Length(ref); ++i) {
            ASUInt32 ch = 0;
            suite->CharAt(ref, i, &ch);
            got.push_back(ch);
        }
        EXPECT_EQ(u32(c.chars), got);
        suite->Destroy(ref);
        // The strings conversion must produce the same replacements as the suite does.
        EXPECT_EQ(u32(c.chars), strings::utf8ToUTF32(c.bytes));
    }

    // Each unpaired surrogate, high or low, becomes one U+FFFD, as does a high surrogate cut off
    // by the end of the input.
    const unsigned short lone[] = {'a', 0xD800, 'b', 0xDC00};
    EXPECT_EQ(u32(U"a\ufffdb\ufffd"), strings::utf16ToUTF32(UTF16String(lone, 4)));
    const unsigned short cut[] = {0xD83D};
    EXPECT_EQ("\xef\xbf\xbd", strings::utf16ToUTF8(UTF16String(cut, 1)));
    // In the other direction, a surrogate value and anything above 0x10FFFF each become U+FFFD.
    EXPECT_EQ(u16(u"\ufffd\ufffdz"), strings::utf32ToUTF16(UTF32String{0xD800, 0x110000, 'z'}));
}

// With the suite refused, acquisition fails and every conversion gives an empty result. The
// wrapper reports length 0 and at(0) as 0, and the suite global stays null.
TEST_F(UnicodeStrings, RefusedSuiteGivesEmptyResults)
{
    host->refuseSuite(kAIUnicodeStringSuite);
    EXPECT_FALSE(nuv::plugin::acquireSuite<AIUnicodeStringSuite>());
    EXPECT_EQ(UTF16String(), strings::utf8ToUTF16("abc"));
    EXPECT_EQ(UTF32String(), strings::utf8ToUTF32("abc"));
    EXPECT_EQ("", strings::utf16ToUTF8(u16(u"abc")));
    EXPECT_EQ("", strings::utf32ToUTF8(u32(U"abc")));
    EXPECT_EQ("", nuv::plugin::uStringToStdString(nuv::plugin::stdStringToUString("abc")));
    ai::UnicodeString u("abc", kAIUTF8CharacterEncoding);
    EXPECT_EQ(0u, u.length());
    EXPECT_EQ(0u, u.at(0));
    EXPECT_EQ(nullptr, __nuvplugin_sAIUnicodeString);
}

// Three different conversion paths share one acquisition, so the log holds a single line;
// releaseAll then clears the global and leaves the host holding nothing.
TEST_F(UnicodeStrings, SuiteIsAcquiredOnceAndGivenBackAtReleaseAll)
{
    strings::utf8ToUTF16("a");
    strings::utf32ToUTF8(u32(U"bc"));
    nuv::plugin::uStringToStdString(nuv::plugin::stdStringToUString("d"));
    EXPECT_EQ("acquire AI Unicode String Suite 1007\n", host->describeSuiteLog());
    nuv::plugin::Suite::releaseAll();
    EXPECT_EQ(nullptr, __nuvplugin_sAIUnicodeString);
    EXPECT_EQ(0, host->outstandingTotal());
}

// With sSPBasic null, nothing is asked of the host and the log stays empty; TearDown restores the
// pointer before releasing.
TEST_F(UnicodeStrings, NoBasicSuiteGivesEmptyResults)
{
    sSPBasic = nullptr;
    EXPECT_EQ(UTF16String(), strings::utf8ToUTF16("abc"));
    EXPECT_EQ("", strings::utf32ToUTF8(u32(U"abc")));
    EXPECT_TRUE(host->suiteLog().empty());
}
