#pragma once
// "SP Basic Suite": how a plug-in obtains every other suite, plus memory blocks.
#include <cstddef>

#include "platform/sdk/SPTypes.h"

#define kSPBasicSuite "SP Basic Suite"
#define kSPBasicSuiteVersion 4

struct SPBasicSuite {
    // Acquire and release must stay first and second: callers rely on the positions.
    SPErr (*AcquireSuite)(const char* name, ASInt32 version, const void** suite);
    SPErr (*ReleaseSuite)(const char* name, ASInt32 version);
    ASBoolean (*IsEqual)(const char* token1, const char* token2);
    SPErr (*AllocateBlock)(size_t size, void** block);
    SPErr (*FreeBlock)(void* block);
    SPErr (*ReallocateBlock)(void* block, size_t newSize, void** newBlock);
};
