#pragma once
// "AI Array Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
//
// Counting as in the dictionary suite. Indices run from 0 to Size - 1; anything else is an error
// (AppendEntry adds at the end).
#include "platform/sdk/AIEntryTypes.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/AIUnicodeStringSuite.h"

#define kAIArraySuite "AI Array Suite"
#define kAIArraySuiteVersion 1005

struct AIArraySuite {
    AIErr (*CreateArray)(AIArrayRef* array);
    ASInt32 (*AddRef)(AIArrayRef array);
    ASInt32 (*Release)(AIArrayRef array);
    // A new array with copies of the values (nested dictionaries and arrays are shared).
    AIErr (*Clone)(AIArrayRef array, AIArrayRef* copy);
    ASInt32 (*Size)(AIArrayRef array);
    AIErr (*DeleteEntry)(AIArrayRef array, ASUInt32 index);
    // Swaps array1's entry at index1 with array2's at index2 (the same array twice swaps within it).
    AIErr (*SwapEntries)(AIArrayRef array1, AIArrayRef array2, ASUInt32 index1, ASUInt32 index2);
    AIErr (*GetEntry)(AIArrayRef array, ASUInt32 index, AIEntryRef* entry);
    AIErr (*SetEntry)(AIArrayRef array, ASUInt32 index, AIEntryRef entry);
    AIErr (*AppendEntry)(AIArrayRef array, AIEntryRef entry);
    AIErr (*GetBooleanEntry)(AIArrayRef array, ASUInt32 index, ASBoolean* value);
    AIErr (*SetBooleanEntry)(AIArrayRef array, ASUInt32 index, ASBoolean value);
    AIErr (*GetIntegerEntry)(AIArrayRef array, ASUInt32 index, ASInt32* value);
    AIErr (*SetIntegerEntry)(AIArrayRef array, ASUInt32 index, ASInt32 value);
    AIErr (*GetRealEntry)(AIArrayRef array, ASUInt32 index, AIReal* value);
    AIErr (*SetRealEntry)(AIArrayRef array, ASUInt32 index, AIReal value);
    AIErr (*GetUnicodeStringEntry)(AIArrayRef array, ASUInt32 index, AIUnicodeStringRef* value);
    AIErr (*SetUnicodeStringEntry)(AIArrayRef array, ASUInt32 index, AIUnicodeStringRef value);
    AIErr (*GetStringEntry)(AIArrayRef array, ASUInt32 index, const char** value);
    AIErr (*GetDictEntry)(AIArrayRef array, ASUInt32 index, AIDictionaryRef* value);
    AIErr (*SetDictEntry)(AIArrayRef array, ASUInt32 index, AIDictionaryRef value);
    AIErr (*GetArrayEntry)(AIArrayRef array, ASUInt32 index, AIArrayRef* value);
    AIErr (*SetArrayEntry)(AIArrayRef array, ASUInt32 index, AIArrayRef value);
};
