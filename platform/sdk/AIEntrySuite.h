#pragma once
// "AI Entry Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
//
// Reference counts: an entry made by a From function comes with one reference, owned by the caller.
// AddRef takes one more and Release gives one back. Every To function consumes one reference of the
// entry it reads, whether it succeeds or not; the entry goes when its last reference does. An entry
// holds its own reference to a dictionary, array or identifier reference it carries; To hands the
// caller a new one.
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIEntryTypes.h"
#include "platform/sdk/AIPathStyle.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/AIUIDSuite.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIEntrySuite "AI Entry Suite"
#define kAIEntrySuiteVersion 1006

struct AIEntrySuite {
    ASInt32 (*AddRef)(AIEntryRef entry);
    ASInt32 (*Release)(AIEntryRef entry);
    // A new entry for the object behind the handle, or null when the handle is not known.
    AIEntryRef (*FromPattern)(AIPatternHandle pattern);
    AIEntryRef (*FromSymbolPattern)(AIPatternHandle symbol);
    AIEntryRef (*FromBrushPattern)(AIPatternHandle brush);
    // The object as that kind; an error when it is of another kind.
    AIErr (*ToPattern)(AIEntryRef entry, AIPatternHandle* pattern);
    AIErr (*ToSymbolPattern)(AIEntryRef entry, AIPatternHandle* symbol);
    AIErr (*ToBrushPattern)(AIEntryRef entry, AIPatternHandle* brush);

    // kNoEntryType for an unknown entry.
    AIEntryType (*GetType)(AIEntryRef entry);
    // From functions answer null when the value can't be held (an unknown object).
    AIEntryRef (*FromBoolean)(ASBoolean value);
    AIErr (*ToBoolean)(AIEntryRef entry, ASBoolean* value);
    AIEntryRef (*FromInteger)(ASInt32 value);
    AIErr (*ToInteger)(AIEntryRef entry, ASInt32* value);
    AIEntryRef (*FromReal)(AIReal value);
    AIErr (*ToReal)(AIEntryRef entry, AIReal* value);
    AIEntryRef (*FromUnicodeString)(AIUnicodeStringRef value);
    // A new host string for the caller.
    AIErr (*ToUnicodeString)(AIEntryRef entry, AIUnicodeStringRef* value);
    // The C-string form of a string entry; it lives as long as the host.
    AIErr (*ToString)(AIEntryRef entry, const char** value);
    AIEntryRef (*FromDict)(AIDictionaryRef value);
    AIErr (*ToDict)(AIEntryRef entry, AIDictionaryRef* value);
    AIEntryRef (*FromArray)(AIArrayRef value);
    AIErr (*ToArray)(AIEntryRef entry, AIArrayRef* value);
    AIEntryRef (*FromUIDREF)(AIUIDREFRef value);
    AIErr (*ToUIDREF)(AIEntryRef entry, AIUIDREFRef* value);
    AIEntryRef (*FromFillStyle)(const AIFillStyle* value);
    AIErr (*ToFillStyle)(AIEntryRef entry, AIFillStyle* value);
    AIEntryRef (*FromStrokeStyle)(const AIStrokeStyle* value);
    AIErr (*ToStrokeStyle)(AIEntryRef entry, AIStrokeStyle* value);
    AIEntryRef (*FromRealMatrix)(const AIRealMatrix* value);
    AIErr (*ToRealMatrix)(AIEntryRef entry, AIRealMatrix* value);
};
