#pragma once
// "AI UIDREF Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIUIDREFSuite "AI UIDREF Suite"
#define kAIUIDREFSuiteVersion 1007

struct AIUIDREFSuite {
};
