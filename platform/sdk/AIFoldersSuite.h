#pragma once
// "AI Folders Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIFoldersSuite "AI Folders Suite"
#define kAIFoldersSuiteVersion 1004

// The host's folder kinds, 0 to 107.
typedef ASInt32 AIFolderType;

struct AIFoldersSuite {
    // The folder's full path as a new host string the caller destroys; an error for a kind the
    // host has no folder for.
    AIErr (*FindFolder)(AIFolderType type, ASBoolean createFolder, AIUnicodeStringRef* path);
};
