#pragma once
// "AI Entry Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
//
// Reference counts: an entry made by a From function comes with one reference, owned by the caller.
// AddRef takes one more and Release gives one back. Every To function consumes one reference of the
// entry it reads, whether it succeeds or not; the entry goes when its last reference does.
#include "platform/sdk/AIColor.h"
#include "platform/sdk/SPTypes.h"

#define kAIEntrySuite "AI Entry Suite"
#define kAIEntrySuiteVersion 1006

struct _t_AIEntry;
typedef _t_AIEntry* AIEntryRef;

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
};
