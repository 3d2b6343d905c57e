#pragma once
// "AI Undo Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIUndoSuite "AI Undo Suite"
#define kAIUndoSuiteVersion 1006

struct AIUndoSuite {
    // Kinds: 0 standard, 1 silent, 2 appended.
    AIErr (*SetUndoKind)(ASInt32 kind);
    AIErr (*UndoChanges)();
};
