#pragma once
// "AI Raster Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIRasterSuite "AI Raster Suite"
#define kAIRasterSuiteVersion 1009

namespace ai {
class FilePath;
}

// Raster flag bits.
enum {
    kRasterMaskImageType = 0x2,
    kRasterInvertBits = 0x4,
    kRasterGraySubtractive = 0x8,
};

// Colour spaces count from 0 (gray) to 6 (indexed); 0x10 adds an alpha channel.
enum {
    kGrayColorSpace = 0,
    kRGBColorSpace = 1,
    kCMYKColorSpace = 2,
    kLabColorSpace = 3,
    kSeparationColorSpace = 4,
    kNChannelColorSpace = 5,
    kIndexedColorSpace = 6,
    kColorSpaceHasAlpha = 0x10,
    kInvalidColorSpace = 0xFF,
};

// A raster image's description; originalColorSpace -1 means the same as colorSpace.
struct AIRasterRecord {
    ASInt16 flags;
    AIRect bounds;
    ASInt32 byteWidth;
    ASInt16 colorSpace;
    ASInt16 bitsPerPixel;
    ASInt16 originalColorSpace;
};

static_assert(offsetof(AIRasterRecord, bounds) == 4 && offsetof(AIRasterRecord, byteWidth) == 20 &&
                  offsetof(AIRasterRecord, colorSpace) == 24 && offsetof(AIRasterRecord, bitsPerPixel) == 26 &&
                  offsetof(AIRasterRecord, originalColorSpace) == 28,
              "AIRasterRecord layout");

struct AIRasterSuite {
    AIErr (*GetRasterInfo)(AIArtHandle raster, AIRasterRecord* info);
    AIErr (*SetRasterInfo)(AIArtHandle raster, AIRasterRecord* info);
    AIErr (*GetRasterFileSpecification)(AIArtHandle raster, ai::FilePath& file);
    AIErr (*SetRasterFileSpecification)(AIArtHandle raster, const ai::FilePath& file);
    AIErr (*GetRasterMatrix)(AIArtHandle raster, AIRealMatrix* matrix);
    AIErr (*SetRasterMatrix)(AIArtHandle raster, AIRealMatrix* matrix);
    AIErr (*GetRasterBoundingBox)(AIArtHandle raster, AIRealRect* bbox);
    AIErr (*SetRasterBoundingBox)(AIArtHandle raster, AIRealRect* bbox);
    AIErr (*SetOverprint)(AIArtHandle raster, ASBoolean overprint);
    AIErr (*GetOverprint)(AIArtHandle raster, ASBoolean* overprint);
    // Whether the image is colorized, and the host's second flag about it.
    AIErr (*IsColorized)(AIArtHandle raster, ASBoolean* colorized, ASBoolean* spotColor);
    AIErr (*ClearColorization)(AIArtHandle raster);
};
