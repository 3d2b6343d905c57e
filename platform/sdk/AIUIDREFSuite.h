#pragma once
// "AI UIDREF Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIUIDSuite.h"
#define kAIUIDREFSuite "AI UIDREF Suite"
#define kAIUIDREFSuiteVersion 1007

struct AIUIDREFSuite {
    ASInt32 (*Release)(AIUIDREFRef ref);
    // The identifier the reference points at, with one count for the caller.
    AIErr (*GetUID)(AIUIDREFRef ref, AIUIDRef* uid);
};
