#pragma once
// "AI Notifier Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIPluginMessages.h"

#define kAINotifierSuite "AI Notifier Suite"
#define kAINotifierSuiteVersion 1003

struct AINotifierSuite {
    AIErr (*AddNotifier)(SPPluginRef self, const char* name, const char* type, AINotifierHandle* notifier);
    AIErr (*GetNotifierName)(AINotifierHandle notifier, const char** name);
    AIErr (*GetNotifierType)(AINotifierHandle notifier, const char** type);
    AIErr (*GetNotifierActive)(AINotifierHandle notifier, ASBoolean* active);
    AIErr (*SetNotifierActive)(AINotifierHandle notifier, ASBoolean active);
};
