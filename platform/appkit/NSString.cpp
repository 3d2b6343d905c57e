/*
 * Holds a string as UTF-16 code units, built from UTF-8, ASCII, Latin-1 or unit arrays, and
 * converts back on demand, caching each encoded form per encoding on the string. Composed
 * character ranges come from an ICU character break iterator kept per thread, with a fallback that
 * only keeps surrogate pairs whole. Initializers that fail release the object and answer nil, and
 * the class factories pass that nil through.
 */
#include "platform/appkit/NSString.h"

#include <algorithm>
#include <cstring>

#include <unicode/ubrk.h>

#include "platform/system/UnicodeCodec.h"

namespace unicode = nuvsys::unicode;

namespace {

bool isHighSurrogate(unichar u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(unichar u) { return u >= 0xDC00 && u <= 0xDFFF; }

// One character break iterator per thread, opened on first use: opening one costs far more than
// pointing it at a text.
struct CharacterBreaks {
    UBreakIterator* it = nullptr;
    ~CharacterBreaks()
    {
        if (it)
            ubrk_close(it);
    }
    // Opens the iterator once and reuses it; if opening or setting the text fails it answers nil
    // and the caller falls back to surrogate handling.
    UBreakIterator* on(std::basic_string<unichar> const& units)
    {
        UErrorCode status = U_ZERO_ERROR;
        if (!it)
            it = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
        if (U_FAILURE(status) || !it)
            return nullptr;
        ubrk_setText(it, reinterpret_cast<const UChar*>(units.data()), int32_t(units.size()), &status);
        return U_SUCCESS(status) ? it : nullptr;
    }
};

// Widens [from, to) to the boundaries of the extended grapheme clusters it touches (to > from,
// both within units). Without a break iterator a surrogate pair is still kept whole.
void widenToCharacters(std::basic_string<unichar> const& units, NSUInteger& from, NSUInteger& to)
{
    static thread_local CharacterBreaks breaks;
    if (UBreakIterator* it = breaks.on(units)) {
        // The boundary at or before from is the one before the next after it (preceding would
        // first move an offset inside a pair back to the pair's start).
        int32_t start = ubrk_following(it, int32_t(from)) != UBRK_DONE ? ubrk_previous(it) : UBRK_DONE;
        // The first boundary after the last unit touched, so a cluster the range ends inside is
        // taken whole; with e and a combining mark at 0 and 1, [1, 2) widens to [0, 2).
        int32_t end = ubrk_following(it, int32_t(to) - 1);
        if (start != UBRK_DONE)
            from = NSUInteger(start);
        if (end != UBRK_DONE)
            to = NSUInteger(end);
        return;
    }
    // Example: for a pair at 3 and 4, from 4 moves back to 3, and a range ending at 4, after the
    // high unit, moves its end to 5.
    if (from > 0 && isLowSurrogate(units[from]) && isHighSurrogate(units[from - 1]))
        --from;
    if (to < units.size() && isLowSurrogate(units[to]) && isHighSurrogate(units[to - 1]))
        ++to;
}

}  // namespace

NSString* NSString::string() { return static_cast<NSString*>(alloc<NSString>()->init()->autorelease()); }

NSString* NSString::stringWithString(NSString* other)
{
    NSString* s = alloc<NSString>()->initWithString(other);
    return s ? static_cast<NSString*>(s->autorelease()) : nullptr;
}

NSString* NSString::stringWithUTF8String(const char* bytes)
{
    NSString* s = alloc<NSString>()->initWithUTF8String(bytes);
    return s ? static_cast<NSString*>(s->autorelease()) : nullptr;
}

NSString* NSString::stringWithCString_encoding(const char* bytes, NSStringEncoding encoding)
{
    NSString* s = alloc<NSString>()->initWithCString_encoding(bytes, encoding);
    return s ? static_cast<NSString*>(s->autorelease()) : nullptr;
}

NSString* NSString::stringWithCharacters_length(const unichar* characters, NSUInteger length)
{
    NSString* s = alloc<NSString>()->initWithCharacters_length(characters, length);
    return s ? static_cast<NSString*>(s->autorelease()) : nullptr;
}

NSStringEncoding NSString::defaultCStringEncoding() { return NSISOLatin1StringEncoding; }

NSString::~NSString() {}

// Releases the allocated object so a failed initializer leaves nothing behind, and answers nil.
NSString* NSString::failInit()
{
    release();
    return nullptr;
}

NSObject* NSString::init()
{
    _units.clear();
    return this;
}

NSString* NSString::initWithString(NSString* other)
{
    if (!other)
        return failInit();
    _units = other->_units;
    return this;
}

NSString* NSString::initWithUTF8String(const char* bytes) { return initWithCString_encoding(bytes, NSUTF8StringEncoding); }

NSString* NSString::initWithCString_encoding(const char* bytes, NSStringEncoding encoding)
{
    if (!bytes)
        return failInit();
    // The input ends at the first zero byte.
    size_t n = std::strlen(bytes);
    std::basic_string<unichar> units;
    switch (encoding) {
    case NSUTF8StringEncoding: {
        unicode::UTF32String chars;
        if (!unicode::decodeUTF8(bytes, n, chars, false))
            return failInit();
        for (uint32_t c : chars)
            unicode::appendUTF16(c, units);
        break;
    }
    case NSASCIIStringEncoding:
    // Each byte becomes the code unit of the same value; ASCII rejects any byte above 0x7F.
    case NSISOLatin1StringEncoding:
        for (size_t i = 0; i < n; ++i) {
            unsigned char b = static_cast<unsigned char>(bytes[i]);
            if (encoding == NSASCIIStringEncoding && b > 0x7F)
                return failInit();
            units.push_back(b);
        }
        break;
    default:
        return failInit();
    }
    // The units are replaced only once the whole input has converted.
    _units.swap(units);
    return this;
}

NSString* NSString::initWithCharacters_length(const unichar* characters, NSUInteger length)
{
    // A null buffer is accepted for zero length.
    if (!characters && length > 0)
        return failInit();
    if (length > 0)
        _units.assign(characters, length);
    else
        _units.clear();
    return this;
}

NSUInteger NSString::length() const { return _units.size(); }

// An index out of range answers 0 rather than failing.
unichar NSString::characterAtIndex(NSUInteger index) const { return index < _units.size() ? _units[index] : 0; }

void NSString::getCharacters_range(unichar* buffer, NSRange range) const
{
    // A location at or past the end copies nothing, and the length is cut to what remains.
    if (!buffer || range.location >= _units.size())
        return;
    NSUInteger n = std::min<NSUInteger>(range.length, _units.size() - range.location);
    std::memcpy(buffer, _units.data() + range.location, n * sizeof(unichar));
}

NSRange NSString::rangeOfComposedCharacterSequenceAtIndex(NSUInteger index) const
{
    return rangeOfComposedCharacterSequencesForRange(NSMakeRange(index, 1));
}

NSRange NSString::rangeOfComposedCharacterSequencesForRange(NSRange range) const
{
    NSUInteger n = _units.size();
    NSUInteger from = std::min(range.location, n);
    NSUInteger to = from + std::min(range.length, n - from);
    // A location at or past the end answers an empty range at the end.
    if (from == n)
        return NSMakeRange(n, 0);
    // A zero length is widened as one unit so the location snaps to its cluster's start, then
    // answered with length 0.
    bool caret = to == from;
    if (caret)
        to = from + 1;
    widenToCharacters(_units, from, to);
    return NSMakeRange(from, caret ? 0 : to - from);
}

const char* NSString::UTF8String() const { return cStringUsingEncoding(NSUTF8StringEncoding); }

const char* NSString::cStringUsingEncoding(NSStringEncoding encoding) const
{
    // Each encoding converts once and the answer points into the string's cache; a failed
    // conversion is not cached and is tried again on every call.
    auto cached = _cStrings.find(encoding);
    if (cached != _cStrings.end())
        return cached->second.c_str();
    std::string bytes;
    switch (encoding) {
    case NSUTF8StringEncoding: {
        unicode::UTF32String chars;
        if (!unicode::decodeUTF16(_units.data(), _units.size(), chars, false))
            return nullptr;
        for (uint32_t c : chars)
            unicode::appendUTF8(c, bytes);
        break;
    }
    case NSASCIIStringEncoding:
    case NSISOLatin1StringEncoding:
        for (unichar u : _units) {
            // A unit above the encoding's range fails the whole conversion rather than being
            // replaced.
            if (u > (encoding == NSASCIIStringEncoding ? 0x7F : 0xFF))
                return nullptr;
            bytes.push_back(static_cast<char>(u));
        }
        break;
    default:
        return nullptr;
    }
    return _cStrings.emplace(encoding, std::move(bytes)).first->second.c_str();
}

bool NSString::isEqualToString(NSString* other) const { return other && other->_units == _units; }

// Any object that is not an NSString compares unequal.
bool NSString::isEqual(NSObject* other) const { return isEqualToString(dynamic_cast<NSString*>(other)); }
