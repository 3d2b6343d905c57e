#pragma once
// "AI Document Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIPluginMessages.h"

#define kAIDocumentSuite "AI Document Suite"
#define kAIDocumentSuiteVersion 1013

struct AIDocumentSuite {
    // The current document; an error when no document is open.
    AIErr (*GetDocument)(AIDocumentHandle* document);
};
