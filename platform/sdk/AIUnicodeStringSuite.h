#pragma once
// "AI Unicode String Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
// The host owns the strings behind the references: every string made by an Initialize function or by
// Copy is given back with Destroy.
#include <cstddef>

#include "platform/sdk/SPTypes.h"

#define kAIUnicodeStringSuite "AI Unicode String Suite"
#define kAIUnicodeStringSuiteVersion 1007

struct AIUnicodeStringOpaque;
typedef AIUnicodeStringOpaque* AIUnicodeStringRef;

typedef ASInt32 AICharacterEncoding;
enum : AICharacterEncoding {
    // The platform's own encoding; on this host that is UTF-8 as well.
    kAIPlatformCharacterEncoding = 0,
    kAIUTF8CharacterEncoding = 1,
};

struct AIUnicodeStringSuite {
    AIErr (*Initialize)(AIUnicodeStringRef* string, const char* bytes, size_t byteCount, AICharacterEncoding encoding);
    AIErr (*InitializeUTF16)(AIUnicodeStringRef* string, const ASUnicode* units, size_t unitCount);
    // count copies of one character given as a UTF-32 value.
    AIErr (*InitializeUTF32Char)(AIUnicodeStringRef* string, size_t count, ASUInt32 character);
    AIErr (*Copy)(AIUnicodeStringRef* string, AIUnicodeStringRef source);
    AIErr (*Destroy)(AIUnicodeStringRef string);
    // Number of characters (not of UTF-16 units).
    size_t (*Length)(AIUnicodeStringRef string);
    AIErr (*CharAt)(AIUnicodeStringRef string, size_t index, ASUInt32* character);
    AIErr (*Append)(AIUnicodeStringRef string, AIUnicodeStringRef other);
    // Write up to capacity units or bytes into buffer (which may be null) and answer the full count.
    AIErr (*GetUTF16)(AIUnicodeStringRef string, ASUnicode* buffer, size_t capacity, size_t* unitCount);
    AIErr (*GetBytes)(AIUnicodeStringRef string, AICharacterEncoding encoding, char* buffer, size_t capacity,
                      size_t* byteCount);
};
