#pragma once
// "AI Expand Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIArtTypes.h"
#define kAIExpandSuite "AI Expand Suite"
#define kAIExpandSuiteVersion 1003

// What to expand, as bits.
typedef ASInt32 AIExpandFlagValue;
enum : AIExpandFlagValue {
    kExpandPluginArt = 0x1,
    kExpandText = 0x2,
    kExpandStroke = 0x4,
    kExpandPattern = 0x8,
    kExpandGradientToMesh = 0x10,
    kExpandGradientToPaths = 0x20,
    kExpandSymbolInstances = 0x40,
    kExpandOneAtATime = 0x4000,
    kExpandShowProgress = 0x8000,
    kExpandLockedObjects = 0x10000,
};

struct AIExpandSuite {
    // Replaces the art by its expanded form, which carries the art's unique identifier.
    AIErr (*Expand)(AIArtHandle art, AIExpandFlagValue flags, ASInt32 steps);
};
