#pragma once
// "AI Context Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/SPTypes.h"

#define kAIAppContextSuite "AI Context Suite"
#define kAIAppContextSuiteVersion 1006

struct _t_AIAppContextOpaque;
typedef _t_AIAppContextOpaque* AIAppContextHandle;

struct AIAppContextSuite {
    // Sets up the host for calls made on behalf of the plug-in outside a message; every context
    // pushed is popped again, newest first.
    AIErr (*PushAppContext)(SPPluginRef plugin, AIAppContextHandle* appContext);
    AIErr (*PopAppContext)(AIAppContextHandle appContext);
    // Sets the host's own context aside while a document is current, and brings it back.
    AIErr (*SuspendAppContext)(AIAppContextHandle* appContext);
    AIErr (*ResumeAppContext)(AIAppContextHandle appContext, AIDocumentHandle document);
};
