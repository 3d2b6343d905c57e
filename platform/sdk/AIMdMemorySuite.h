#pragma once
// "AI MdMemory Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIMdMemorySuite "AI MdMemory Suite"
#define kAIMdMemorySuiteVersion 1002

// Memory the host hands out (arrays of handles and the like).
typedef void** AIMdMemoryHandle;

struct AIMdMemorySuite {
    AIErr (*MdMemoryDisposeHandle)(AIMdMemoryHandle handle);
};
