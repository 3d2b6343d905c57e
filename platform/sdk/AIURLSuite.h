#pragma once
// "AI URL Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIURLSuite "AI URL Suite"
#define kAIURLSuiteVersion 1002

struct AIURLSuite {
    // Non-zero when the host can open a web browser.
    ASBoolean (*IsBrowserAvailable)();
    // Non-zero when the host handed the URL to the browser.
    ASBoolean (*OpenURL)(const char* url);
};
