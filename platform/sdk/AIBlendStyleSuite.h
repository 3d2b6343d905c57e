#pragma once
// "AI Blend Style Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AITypes.h"
#define kAIBlendStyleSuite "AI Blend Style Suite"
#define kAIBlendStyleSuiteVersion 1004

// The sixteen blend modes, 0 normal to 15 luminosity.
typedef ASInt32 AIBlendingMode;
// Knockout: off, on, or as the parent group says.
typedef ASInt32 AIKnockout;
enum : AIKnockout { kKnockoutUnknown = -1, kKnockoutOff = 0, kKnockoutOn = 1, kKnockoutInherit = 2 };

struct AIBlendStyleSuite {
    AIBlendingMode (*GetBlendingMode)(AIArtHandle art);
    AIErr (*SetBlendingMode)(AIArtHandle art, AIBlendingMode mode);
    AIReal (*GetOpacity)(AIArtHandle art);
    AIErr (*SetOpacity)(AIArtHandle art, AIReal opacity);
    AIKnockout (*GetKnockout)(AIArtHandle art);
    // The knockout in effect: "inherit" resolved through the ancestors.
    AIKnockout (*GetInheritedKnockout)(AIArtHandle art);
    AIErr (*SetKnockout)(AIArtHandle art, AIKnockout knockout);
};
