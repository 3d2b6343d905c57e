#pragma once
// "AI MdMemory Suite": memory the host hands out (the arrays of handles its queries answer);
// the plug-in gives each back with MdMemoryDisposeHandle.
#include <cstddef>

#include "platform/sdk/AIMdMemorySuite.h"

namespace host {

// A new block of the size, zeroed; counted until it is disposed.
AIMdMemoryHandle newMemoryHandle(size_t bytes);
// Blocks not given back yet.
int liveMemoryHandles();

}  // namespace host
