/*
 * Implements the string suite over heap objects holding UTF-32 text. Each initializer decodes its
 * input into characters and hands a new object out through make, which raises a live count.
 * Destroy frees the object and lowers the count. Reading back encodes on demand, and a call
 * without a buffer only reports the size. The count lets tests check that every string handed out
 * was destroyed.
 */
#include "platform/host/UnicodeStringSuite.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>

#include "platform/host/SuiteCatalogue.h"
#include "platform/system/UnicodeCodec.h"

struct AIUnicodeStringOpaque {
    nuvsys::unicode::UTF32String chars;
};

namespace host {

namespace {

namespace unicode = nuvsys::unicode;

long gLive = 0;

AIErr make(AIUnicodeStringRef* string, unicode::UTF32String&& chars)
{
    // On allocation failure the output becomes null and out of memory is answered. The live count
    // rises only for strings actually handed out.
    AIUnicodeStringRef s = new (std::nothrow) AIUnicodeStringOpaque;
    if (!s) {
        *string = nullptr;
        return kSPOutOfMemoryError;
    }
    s->chars = std::move(chars);
    ++gLive;
    *string = s;
    return kNoErr;
}

// Surrogates and values beyond the Unicode range become the replacement character.
ASUInt32 checkedChar(ASUInt32 c) { return unicode::isScalarValue(c) ? c : unicode::kReplacementCharacter; }

AIErr usInitialize(AIUnicodeStringRef* string, const char* bytes, size_t byteCount, AICharacterEncoding encoding)
{
    if (!string)
        return kSPBadParameterError;
    *string = nullptr;
    // Null bytes are allowed only with a zero count. The platform encoding is accepted but decoded
    // as UTF-8 too.
    if ((!bytes && byteCount > 0) || (encoding != kAIUTF8CharacterEncoding && encoding != kAIPlatformCharacterEncoding))
        return kSPBadParameterError;
    unicode::UTF32String chars;
    unicode::decodeUTF8(bytes, byteCount, chars, true);
    return make(string, std::move(chars));
}

AIErr usInitializeUTF16(AIUnicodeStringRef* string, const ASUnicode* units, size_t unitCount)
{
    if (!string)
        return kSPBadParameterError;
    *string = nullptr;
    if (!units && unitCount > 0)
        return kSPBadParameterError;
    unicode::UTF32String chars;
    unicode::decodeUTF16(units, unitCount, chars, true);
    return make(string, std::move(chars));
}

AIErr usInitializeUTF32Char(AIUnicodeStringRef* string, size_t count, ASUInt32 character)
{
    if (!string)
        return kSPBadParameterError;
    *string = nullptr;
    unicode::UTF32String chars;
    try {
        // A huge count can throw (length error or bad allocation) while assigning. That is caught
        // and answered as out of memory.
        chars.assign(count, checkedChar(character));
    } catch (std::exception const&) {
        return kSPOutOfMemoryError;
    }
    return make(string, std::move(chars));
}

AIErr usCopy(AIUnicodeStringRef* string, AIUnicodeStringRef source)
{
    if (!string)
        return kSPBadParameterError;
    *string = nullptr;
    if (!source)
        return kSPBadParameterError;
    unicode::UTF32String chars = source->chars;
    return make(string, std::move(chars));
}

AIErr usDestroy(AIUnicodeStringRef string)
{
    if (!string)
        return kSPBadParameterError;
    delete string;
    // A null string is refused before this point, so the count falls only for real deletes.
    --gLive;
    return kNoErr;
}

// A null string has length 0 rather than an error.
size_t usLength(AIUnicodeStringRef string) { return string ? string->chars.size() : 0; }

AIErr usCharAt(AIUnicodeStringRef string, size_t index, ASUInt32* character)
{
    if (!string || !character || index >= string->chars.size())
        return kSPBadParameterError;
    *character = string->chars[index];
    return kNoErr;
}

AIErr usAppend(AIUnicodeStringRef string, AIUnicodeStringRef other)
{
    if (!string || !other)
        return kSPBadParameterError;
    string->chars.append(other->chars);
    return kNoErr;
}

// A caller asks for the size first (no buffer), then for the text: the size is counted without
// encoding, so the text is encoded once.
size_t utf16Size(unicode::UTF32String const& chars)
{
    size_t n = 0;
    for (ASUInt32 c : chars)
        n += unicode::isScalarValue(c) && c >= 0x10000 ? 2 : 1;
    return n;
}

size_t utf8Size(unicode::UTF32String const& chars)
{
    size_t n = 0;
    for (ASUInt32 c : chars)
        n += !unicode::isScalarValue(c) ? 3 : c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    return n;
}

template <typename Unit, typename Text>
AIErr deliver(Text const& text, Unit* buffer, size_t capacity, size_t* count)
{
    *count = text.size();
    std::copy_n(text.data(), std::min(capacity, text.size()), buffer);
    return kNoErr;
}

AIErr usGetUTF16(AIUnicodeStringRef string, ASUnicode* buffer, size_t capacity, size_t* unitCount)
{
    if (!string || !unitCount)
        return kSPBadParameterError;
    if (!buffer) {
        *unitCount = utf16Size(string->chars);
        return kNoErr;
    }
    unicode::UTF16String units;
    // The reservation is capped at the caller's capacity. The two-units-per-character bound only
    // limits it from above.
    units.reserve(std::min(capacity, string->chars.size() * 2));
    for (ASUInt32 c : string->chars)
        unicode::appendUTF16(c, units);
    return deliver(units, buffer, capacity, unitCount);
}

AIErr usGetBytes(AIUnicodeStringRef string, AICharacterEncoding encoding, char* buffer, size_t capacity,
                 size_t* byteCount)
{
    // Only UTF-8 output is accepted, unlike Initialize, which also takes the platform encoding.
    if (!string || encoding != kAIUTF8CharacterEncoding || !byteCount)
        return kSPBadParameterError;
    if (!buffer) {
        *byteCount = utf8Size(string->chars);
        return kNoErr;
    }
    std::string bytes;
    bytes.reserve(std::min(capacity, string->chars.size() * 4));
    for (ASUInt32 c : string->chars)
        unicode::appendUTF8(c, bytes);
    return deliver(bytes, buffer, capacity, byteCount);
}

}  // namespace

void installUnicodeStringSuite()
{
    AIUnicodeStringSuite& s = suiteTable<AIUnicodeStringSuite>();
    s.Initialize = usInitialize;
    s.InitializeUTF16 = usInitializeUTF16;
    s.InitializeUTF32Char = usInitializeUTF32Char;
    s.Copy = usCopy;
    s.Destroy = usDestroy;
    s.Length = usLength;
    s.CharAt = usCharAt;
    s.Append = usAppend;
    s.GetUTF16 = usGetUTF16;
    s.GetBytes = usGetBytes;
}

long liveUnicodeStrings() { return gLive; }

}  // namespace host
