#pragma once
// "AI Runtime Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIRuntimeSuite "AI Runtime Suite"
#define kAIRuntimeSuiteVersion 1011

struct AIRuntimeSuite {
    // The numbers themselves, not error codes.
    ASInt32 (*GetAppMajorVersion)();
    ASInt32 (*GetAppMinorVersion)();
    ASInt32 (*GetAppRevisionVersion)();
    // New host strings the caller destroys.
    AIErr (*GetUserName)(AIUnicodeStringRef* name);
    AIErr (*GetUserOrganization)(AIUnicodeStringRef* organization);
};
