#pragma once
// "AI Path Style Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIPathStyle.h"
#include "platform/sdk/SPTypes.h"

#define kAIPathStyleSuite "AI Path Style Suite"
#define kAIPathStyleSuiteVersion 1012

struct AIPathStyleSuite {
    AIErr (*GetPathStyle)(AIArtHandle path, AIPathStyle* style);
    AIErr (*SetPathStyle)(AIArtHandle path, const AIPathStyle* style);
};
