#pragma once
// "AI Annotator Drawer Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIAnnotatorDrawerSuite "AI Annotator Drawer Suite"
#define kAIAnnotatorDrawerSuiteVersion 1004

struct AIAnnotatorDrawerSuite {
};
