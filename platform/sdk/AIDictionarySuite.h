#pragma once
// "AI Dictionary Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
//
// Values are stored by value. A getter of a dictionary, an array or an entry hands out one new
// reference, the caller's; a setter keeps its own hold on a dictionary or array it stores and
// leaves the caller's alone, while SetEntry takes over the caller's reference of the entry.
#include "platform/sdk/AIEntryTypes.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/AIUnicodeStringSuite.h"

#define kAIDictionarySuite "AI Dictionary Suite"
#define kAIDictionarySuiteVersion 1007

struct AIDictionarySuite {
    // A new empty dictionary with one reference for the caller.
    AIErr (*CreateDictionary)(AIDictionaryRef* dictionary);
    ASInt32 (*AddRef)(AIDictionaryRef dictionary);
    ASInt32 (*Release)(AIDictionaryRef dictionary);
    // The key for a text; null for a null text.
    AIDictKey (*Key)(const char* keyString);
    // The text of a key; it lives as long as the host.
    const char* (*GetKeyString)(AIDictKey key);
    ASBoolean (*IsKnown)(AIDictionaryRef dictionary, AIDictKey key);
    // No error for an absent key.
    AIErr (*DeleteEntry)(AIDictionaryRef dictionary, AIDictKey key);
    // A new entry holding a copy of the value.
    AIErr (*GetEntry)(AIDictionaryRef dictionary, AIDictKey key, AIEntryRef* entry);
    AIErr (*SetEntry)(AIDictionaryRef dictionary, AIDictKey key, AIEntryRef entry);
    // Typed access: an absent key or a value of another type is an error, and nothing is written.
    AIErr (*GetBooleanEntry)(AIDictionaryRef dictionary, AIDictKey key, ASBoolean* value);
    AIErr (*SetBooleanEntry)(AIDictionaryRef dictionary, AIDictKey key, ASBoolean value);
    AIErr (*GetIntegerEntry)(AIDictionaryRef dictionary, AIDictKey key, ASInt32* value);
    AIErr (*SetIntegerEntry)(AIDictionaryRef dictionary, AIDictKey key, ASInt32 value);
    AIErr (*GetRealEntry)(AIDictionaryRef dictionary, AIDictKey key, AIReal* value);
    AIErr (*SetRealEntry)(AIDictionaryRef dictionary, AIDictKey key, AIReal value);
    // A new host string for the caller; only a Unicode string value reads this way.
    AIErr (*GetUnicodeStringEntry)(AIDictionaryRef dictionary, AIDictKey key, AIUnicodeStringRef* value);
    AIErr (*SetUnicodeStringEntry)(AIDictionaryRef dictionary, AIDictKey key, AIUnicodeStringRef value);
    // The C-string form of a string value (C or Unicode); it lives as long as the host.
    AIErr (*GetStringEntry)(AIDictionaryRef dictionary, AIDictKey key, const char** value);
    AIErr (*GetDictEntry)(AIDictionaryRef dictionary, AIDictKey key, AIDictionaryRef* value);
    AIErr (*SetDictEntry)(AIDictionaryRef dictionary, AIDictKey key, AIDictionaryRef value);
    AIErr (*GetArrayEntry)(AIDictionaryRef dictionary, AIDictKey key, AIArrayRef* value);
    AIErr (*SetArrayEntry)(AIDictionaryRef dictionary, AIDictKey key, AIArrayRef value);
    // A new iterator at the first key, in order of insertion; the caller releases it.
    AIErr (*Begin)(AIDictionaryRef dictionary, AIDictionaryIterator* iterator);
};
