#pragma once
// "AI Dictionary Iterator Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
//
// An iterator walks its dictionary's keys in order of insertion and holds a reference to the
// dictionary until it is released. A key deleted under an iterator moves it on to the next key.
#include "platform/sdk/AIEntryTypes.h"

#define kAIDictionaryIteratorSuite "AI Dictionary Iterator Suite"
#define kAIDictionaryIteratorSuiteVersion 1002

struct AIDictionaryIteratorSuite {
    ASInt32 (*Release)(AIDictionaryIterator iterator);
    // A new iterator at the same place.
    AIErr (*Clone)(AIDictionaryIterator iterator, AIDictionaryIterator* clone);
    ASBoolean (*AtEnd)(AIDictionaryIterator iterator);
    // Same dictionary, same place.
    ASBoolean (*IsEqual)(AIDictionaryIterator a, AIDictionaryIterator b);
    void (*Next)(AIDictionaryIterator iterator);
    // From the end to the last key; at the first key it stays.
    void (*Previous)(AIDictionaryIterator iterator);
    // Null at the end.
    AIDictKey (*GetKey)(AIDictionaryIterator iterator);
};
