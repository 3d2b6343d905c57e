#pragma once
// "AI UID Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIUIDSuite "AI UID Suite"
#define kAIUIDSuiteVersion 1007

// A unique identifier of art and a reference to one: counted host objects.
struct _AIUID;
typedef _AIUID* AIUIDRef;
struct _AIUIDREF;
typedef _AIUIDREF* AIUIDREFRef;

struct AIUIDSuite {
    // Answer the count left.
    ASInt32 (*AddRef)(AIUIDRef uid);
    ASInt32 (*Release)(AIUIDRef uid);
    // A new reference to the identifier, owned by the caller.
    AIErr (*NewUIDREF)(AIUIDRef uid, AIUIDREFRef* ref);
    // The identifier's name as a new host string, which the caller gives back.
    AIErr (*GetName)(AIUIDRef uid, AIUnicodeStringRef* name);
};
