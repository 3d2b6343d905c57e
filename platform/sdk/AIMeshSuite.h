#pragma once
// "AI Mesh Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIMeshSuite "AI Mesh Suite"
#define kAIMeshSuiteVersion 1005

// Mesh kinds.
enum { kCartesianMesh = 0, kPolarMesh = 1 };

struct AIMeshSuite {
    // Makes the mesh art a cartesian mesh of i by j patches.
    AIErr (*InitCartesian)(AIArtHandle mesh, ASInt32 i, ASInt32 j);
    AIErr (*GetType)(AIArtHandle mesh, ASInt32* type);
    AIErr (*GetSize)(AIArtHandle mesh, ASInt32* i, ASInt32* j);
};
