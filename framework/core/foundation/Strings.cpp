/*
 * Byte-level helpers forward to nuv::utils. The Unicode conversions go through the host's
 * ai::UnicodeString: the input is decoded into one, and the result is read back out as UTF-8, as
 * UTF-16 units (toUTF16) or as one value per position (charactersOf). Every conversion first calls
 * acquireSuite for AIUnicodeStringSuite before it builds any ai::UnicodeString. The anonymous
 * helpers hold no state, and any of them can feed any other.
 */
#include "framework/core/foundation/Strings.h"

#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Strings.h"
#include "platform/sdk/UnicodeString.h"

namespace nuv {
namespace core {
namespace strings {

namespace {

// Both the element copy in toUTF16 and the pointer cast in fromUTF16 rely on this size match.
static_assert(sizeof(unsigned short) == sizeof(ASUnicode), "UTF-16 units are the host's ASUnicode");

// Produces one element for each position up to u.length(), taking each value from u.at(i); reserve
// avoids regrowth for that count.
UTF32String charactersOf(ai::UnicodeString const& u)
{
    UTF32String out;
    size_t n = u.length();
    out.reserve(n);
    for (size_t i = 0; i < n; ++i)
        out.push_back(u.at(i));
    return out;
}

ai::UnicodeString fromUTF32(UTF32String const& w)
{
    ai::UnicodeString u;
    // Builds the result by appending a one-character string for each value c.
    for (unsigned int c : w)
        u.append(ai::UnicodeString(1, c));
    return u;
}

UTF16String toUTF16(ai::UnicodeString const& u)
{
    std::basic_string<ASUnicode> units = u.as_ASUnicode();
    return UTF16String(units.begin(), units.end());
}

ai::UnicodeString fromUTF16(UTF16String const& u)
{
    // Reinterprets the unsigned short buffer as ASUnicode, which the static_assert makes
    // size-compatible; the length is counted in units.
    return ai::UnicodeString(reinterpret_cast<const ASUnicode*>(u.data()), u.length());
}

}  // namespace

std::string replaceAll(std::string const& subject, std::string const& search, std::string const& replacement)
{
    return nuv::utils::stringReplaceAll(subject, search, replacement);
}

std::string lowercase(std::string const& s) { return nuv::utils::stringLower(s); }

std::string uppercase(std::string const& s) { return nuv::utils::stringUpper(s); }

std::string trim(std::string const& s) { return nuv::utils::stringTrim(s); }

unsigned int substrCount(std::string const& s, std::string const& search)
{
    return nuv::utils::stringSubstrCount(s, search);
}

bool split(std::string const& s, std::string const& separator, std::vector<std::string>& pieces)
{
    // stringSplit fills array with a block allocated by new[] and reports its element count; the
    // pieces are copied out and the block is released with delete[].
    std::string* array = nullptr;
    unsigned int count = 0;
    if (!nuv::utils::stringSplit(s, separator, array, count))
        return false;
    pieces.assign(array, array + count);
    delete[] array;
    return true;
}

UTF16String utf8ToUTF16(std::string const& s)
{
    // The suite is acquired before the UTF-8 text is decoded; each conversion below repeats this
    // call.
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    return toUTF16(ai::UnicodeString(s, kAIUTF8CharacterEncoding));
}

UTF32String utf8ToUTF32(std::string const& s)
{
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    return charactersOf(ai::UnicodeString(s, kAIUTF8CharacterEncoding));
}

std::string utf16ToUTF8(UTF16String const& u)
{
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    // Decodes the units into a host string, then reads that string back out as UTF-8.
    return fromUTF16(u).getInStdString(kAIUTF8CharacterEncoding);
}

UTF32String utf16ToUTF32(UTF16String const& u)
{
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    return charactersOf(fromUTF16(u));
}

std::string utf32ToUTF8(UTF32String const& w)
{
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    return fromUTF32(w).getInStdString(kAIUTF8CharacterEncoding);
}

UTF16String utf32ToUTF16(UTF32String const& w)
{
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    return toUTF16(fromUTF32(w));
}

}  // namespace strings
}  // namespace core
}  // namespace nuv
