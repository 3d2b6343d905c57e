#pragma once
// "AI Artboard Range Suite" as the plug-in sees it. Functions are added as the framework comes to call them;
// the framework reaches them by their place in the suite, so unused places are kept.
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/SPTypes.h"

#define kAIArtboardRangeSuite "AI Artboard Range Suite"
#define kAIArtboardRangeSuiteVersion 1002

struct _t_AIArtboardRangeIterator;
typedef _t_AIArtboardRangeIterator* AIArtboardRangeIterator;

struct AIArtboardRangeSuite {
    void (*reserved1)();
    void (*reserved2)();
    AIErr (*Begin)(AIArtboardRangeHandle range, AIArtboardRangeIterator* iterator);   // 3
    // Non-zero once the range has no more indices.
    AIErr (*Next)(AIArtboardRangeIterator iterator, ASInt32* index);                   // 4
};
