#pragma once
// "AI Document List Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIDocumentListSuite "AI Document List Suite"
#define kAIDocumentListSuiteVersion 1007

struct AIDocumentListSuite {
};
