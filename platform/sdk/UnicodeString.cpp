/*
 * Owns one host Unicode string reference, reached through the suite pointer held in a global.
 * Every constructor starts _ref at null and keeps it null when the suite is missing or a suite
 * call fails; destroy hands the reference back. Copies ask the suite for a separate string through
 * assignCopy, while moves pass the reference over and leave the source null. Readers treat a null
 * reference as the empty string, and the two converters ask the suite for a size, then fill a
 * buffer of that size.
 */
#include "platform/sdk/UnicodeString.h"

#include <cstring>
#include <utility>

#include "framework/suites/SuiteGlobals.h"

namespace ai {

namespace {
AIUnicodeStringSuite* suite() { return __nuvplugin_sAIUnicodeString; }
}

UnicodeString::UnicodeString() : _ref(nullptr) {}

UnicodeString::UnicodeString(const char* bytes, AICharacterEncoding encoding) : _ref(nullptr)
{
    // strlen stops at the first NUL, so later bytes are not passed on. A null pointer leaves the
    // string empty without calling the suite.
    if (bytes && suite() && suite()->Initialize(&_ref, bytes, std::strlen(bytes), encoding) != kNoErr)
        _ref = nullptr;
}

UnicodeString::UnicodeString(const std::string& bytes, AICharacterEncoding encoding) : _ref(nullptr)
{
    if (suite() && suite()->Initialize(&_ref, bytes.data(), bytes.size(), encoding) != kNoErr)
        _ref = nullptr;
}

UnicodeString::UnicodeString(const ASUnicode* units, size_type count) : _ref(nullptr)
{
    // A null units pointer reaches the suite only when count is zero. Null with a nonzero count
    // leaves _ref null.
    if ((units || count == 0) && suite() && suite()->InitializeUTF16(&_ref, units, count) != kNoErr)
        _ref = nullptr;
}

UnicodeString::UnicodeString(size_type count, UTF32TextChar character) : _ref(nullptr)
{
    if (suite() && suite()->InitializeUTF32Char(&_ref, count, character) != kNoErr)
        _ref = nullptr;
}

UnicodeString::UnicodeString(const UnicodeString& other) : _ref(nullptr) { assignCopy(other._ref); }

UnicodeString::UnicodeString(UnicodeString&& other) noexcept : _ref(other._ref) { other._ref = nullptr; }

UnicodeString& UnicodeString::operator=(const UnicodeString& other)
{
    // The self check matters: destroy would free the shared reference before assignCopy could copy
    // it.
    if (this != &other) {
        destroy();
        assignCopy(other._ref);
    }
    return *this;
}

UnicodeString& UnicodeString::operator=(UnicodeString&& other) noexcept
{
    if (this != &other) {
        destroy();
        // destroy has already set _ref to null, so the swap leaves other empty.
        std::swap(_ref, other._ref);
    }
    return *this;
}

UnicodeString::~UnicodeString() { destroy(); }

UnicodeString UnicodeString::FromUTF8(const std::string& utf8) { return UnicodeString(utf8, kAIUTF8CharacterEncoding); }

void UnicodeString::assignCopy(AIUnicodeStringRef source)
{
    // Resetting first means a missing suite or a null source gives an empty string rather than a
    // dangling reference.
    _ref = nullptr;
    if (source && suite() && suite()->Copy(&_ref, source) != kNoErr)
        _ref = nullptr;
}

void UnicodeString::destroy()
{
    // Without the suite the host's string cannot be given back; it is left to the host.
    if (_ref && suite())
        suite()->Destroy(_ref);
    _ref = nullptr;
}

UnicodeString::size_type UnicodeString::length() const { return _ref && suite() ? suite()->Length(_ref) : 0; }

bool UnicodeString::empty() const { return length() == 0; }

UTF32TextChar UnicodeString::at(size_type index) const
{
    ASUInt32 c = 0;
    // Any failure or a null reference gives 0, which cannot be told apart from a real zero
    // character.
    if (!_ref || !suite() || suite()->CharAt(_ref, index, &c) != kNoErr)
        return 0;
    return c;
}

UnicodeString& UnicodeString::append(const UnicodeString& other)
{
    if (!other._ref || !suite())
        return *this;
    // An empty left side has no host string to append to, so it becomes a copy of other.
    if (!_ref)
        assignCopy(other._ref);
    else
        suite()->Append(_ref, other._ref);
    return *this;
}

std::basic_string<ASUnicode> UnicodeString::as_ASUnicode() const
{
    std::basic_string<ASUnicode> out;
    size_t count = 0;
    // The first call passes no buffer and only learns the unit count. A count of zero returns the
    // empty result without a second call.
    if (!_ref || !suite() || suite()->GetUTF16(_ref, nullptr, 0, &count) != kNoErr || count == 0)
        return out;
    out.resize(count);
    if (suite()->GetUTF16(_ref, &out[0], count, &count) != kNoErr)
        return std::basic_string<ASUnicode>();
    // Trims to the count the filling call reports.
    out.resize(count);
    return out;
}

std::string UnicodeString::getInStdString(AICharacterEncoding encoding) const
{
    std::string out;
    size_t count = 0;
    if (!_ref || !suite() || suite()->GetBytes(_ref, encoding, nullptr, 0, &count) != kNoErr || count == 0)
        return out;
    out.resize(count);
    if (suite()->GetBytes(_ref, encoding, &out[0], count, &count) != kNoErr)
        return std::string();
    out.resize(count);
    return out;
}

}  // namespace ai
