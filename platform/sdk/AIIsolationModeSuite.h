#pragma once
// "AI Isolation Mode" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIArtTypes.h"
#define kAIIsolationModeSuite "AI Isolation Mode"
#define kAIIsolationModeSuiteVersion 1003

struct AIIsolationModeSuite {
    ASBoolean (*CanIsolateArt)(AIArtHandle art);
    AIErr (*EnterIsolationMode)(AIArtHandle art, ASBoolean invisibleFlag);
    // Whether this very art is the isolated one.
    ASBoolean (*IsIsolatedArt)(AIArtHandle art);
    ASBoolean (*IsInIsolationMode)();
    AIErr (*GetIsolatedArt)(AIArtHandle* art);
    AIErr (*ExitIsolationMode)();
};
