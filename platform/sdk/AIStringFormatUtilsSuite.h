#pragma once
// "AI String Format Utils Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AILocale.h"
#include "platform/sdk/SPTypes.h"

#define kAIStringFormatUtilsSuite "AI String Format Utils Suite"
#define kAIStringFormatUtilsSuiteVersion 1002

struct AIStringFormatUtilsSuite {
    // The locale the host application runs in.
    AIErr (*GetApplicationLocale)(ai::Locale::ID* locale);
};
