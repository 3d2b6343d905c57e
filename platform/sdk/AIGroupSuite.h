#pragma once
// "AI Group Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIArtTypes.h"
#define kAIGroupSuite "AI Group Suite"
#define kAIGroupSuiteVersion 1004

struct AIGroupSuite {
    AIErr (*GetGroupClipped)(AIArtHandle group, ASBoolean* clipped);
    AIErr (*SetGroupClipped)(AIArtHandle group, ASBoolean clipped);
};
