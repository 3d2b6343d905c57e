#pragma once
// "AI Mesh Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIMeshSuite "AI Mesh Suite"
#define kAIMeshSuiteVersion 1005

struct AIMeshSuite {
};
