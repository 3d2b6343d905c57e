#pragma once
// "AI Placed Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIPlacedSuite "AI Placed Suite"
#define kAIPlacedSuiteVersion 1007

namespace ai {
class FilePath;
}

// What the host's place request does with its file.
enum AIPlaceRequestMode : ASInt32 {
    kVanillaPlace = 0,
    kQueryAndPlace = 1,
    kForceReplace = 2,
    kQueryAndReplace = 3,
    kQueryAndEmbed = 5,
    kForceEmbed = 6,
};

// A place request: the mode, the art to replace (null for none), the new art (filled by the
// host), the file (null for none), a parameter and a flag for the host.
struct AIPlaceRequestData {
    ASInt32 mode;
    AIArtHandle replaceArt;
    AIArtHandle newArt;
    ai::FilePath* file;
    ASInt32 param;
    ASInt16 flag;
    unsigned char reserved[2];
};

static_assert(offsetof(AIPlaceRequestData, replaceArt) == 8 && offsetof(AIPlaceRequestData, newArt) == 16 &&
                  offsetof(AIPlaceRequestData, file) == 24 && offsetof(AIPlaceRequestData, param) == 32 &&
                  offsetof(AIPlaceRequestData, flag) == 36 && offsetof(AIPlaceRequestData, reserved) == 38,
              "AIPlaceRequestData layout");

struct AIPlacedSuite {
    AIErr (*GetPlacedFileSpecification)(AIArtHandle placed, ai::FilePath& file);
    AIErr (*SetPlacedFileSpecification)(AIArtHandle placed, const ai::FilePath& file);
    AIErr (*GetPlacedMatrix)(AIArtHandle placed, AIRealMatrix* matrix);
    AIErr (*SetPlacedMatrix)(AIArtHandle placed, AIRealMatrix* matrix);
    AIErr (*GetPlacedBoundingBox)(AIArtHandle placed, AIRealRect* bbox);
    AIErr (*SetPlacedBoundingBox)(AIArtHandle placed, AIRealRect* bbox);
    // 0 an EPS file, 1 any other file.
    AIErr (*GetPlacedType)(AIArtHandle placed, short* type);
    // Method 0 to 4; alignment 0 to 8 numbered by columns (0 to 2 the left column, top down).
    AIErr (*GetPlaceOptions)(AIArtHandle placed, ASInt32* method, ASInt32* alignment, ASBoolean* clip);
    AIErr (*SetPlaceOptions)(AIArtHandle placed, ASInt32 method, ASInt32 alignment, ASBoolean clip);
    AIErr (*ExecPlaceRequest)(AIPlaceRequestData& request);
};
