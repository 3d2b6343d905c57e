#pragma once
// "AI Notifier Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAINotifierSuite "AI Notifier Suite"
#define kAINotifierSuiteVersion 1003

struct AINotifierSuite {
};
