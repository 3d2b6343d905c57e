#pragma once
// Core Graphics' window levels by key. The levels are the ones NSWindow orders by: a window of a
// higher level stays in front of every window of a lower one.
#include <cstdint>

typedef int32_t CGWindowLevel;
typedef int32_t CGWindowLevelKey;
enum : CGWindowLevelKey {
    kCGNormalWindowLevelKey = 4,
    kCGFloatingWindowLevelKey = 5,
    kCGModalPanelWindowLevelKey = 10,
};

// The level of a key above; any other key answers the normal level.
CGWindowLevel CGWindowLevelForKey(CGWindowLevelKey key);
