#pragma once
// "AI User Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIUserSuite "AI User Suite"
#define kAIUserSuiteVersion 1010

struct AIUserSuite {
    // The host's own alert boxes: one text and an OK button; they return once the user closes them.
    void (*ErrorAlert)(AIUnicodeStringRef text);
    void (*MessageAlert)(AIUnicodeStringRef text);
};
