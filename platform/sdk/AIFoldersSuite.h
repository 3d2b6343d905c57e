#pragma once
// "AI Folders Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIFoldersSuite "AI Folders Suite"
#define kAIFoldersSuiteVersion 1004

struct AIFoldersSuite {
};
