#pragma once
// "AI File Path Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/SPTypes.h"

#define kAIFilePathSuite "AI File Path Suite"
#define kAIFilePathSuiteVersion 1003

struct AIFilePathSuite {
    // A new path from UTF-8 text, kept as given.
    AIErr (*NewFilePath)(const char* utf8, ASBoolean expand, AIFilePathRef* path);
    AIErr (*Copy)(AIFilePathRef source, AIFilePathRef* copy);
    AIErr (*DisposeFilePath)(AIFilePathRef path);
    // The full path as UTF-8, valid while the path lives; with displayName, as the user sees it.
    AIErr (*GetFullPath)(AIFilePathRef path, ASBoolean displayName, const char** utf8);
};
