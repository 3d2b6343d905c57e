#pragma once
// "AI User Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIUserSuite "AI User Suite"
#define kAIUserSuiteVersion 1010

struct AIUserSuite {
    // The host's own alert boxes; the text is UTF-8.
    AIErr (*ErrorAlert)(const char* text);
    AIErr (*MessageAlert)(const char* text);
};
