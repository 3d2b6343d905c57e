#pragma once
// "AI Color Conversion Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAIColorConversionSuite "AI Color Conversion Suite"
#define kAIColorConversionSuiteVersion 1009

// Colour spaces of sample conversions. Gray samples are luminance: 0 black, 1 white.
typedef ASInt32 AIColorConversionSpaceValue;
enum : AIColorConversionSpaceValue {
    kAIMonoColorSpace = 1,
    kAIRGBColorSpace = 2,
    kAICMYKColorSpace = 4,
    kAILabColorSpace = 7,
};

typedef float AISampleComponent;

struct AIColorConvertOptions {
    ASInt32 purpose;  // 0 default, 1 exact (no rendering intent applied)
};

struct AIColorConversionSuite {
    // Converts one colour given as samples of srcSpace (Lab samples in the host's ranges: L 0..100,
    // a and b -128..127). inGamut, when not null, tells whether the colour fits the target space.
    AIErr (*ConvertSampleColor)(AIColorConversionSpaceValue srcSpace, const AISampleComponent* srcColor,
                                AIColorConversionSpaceValue dstSpace, AISampleComponent* dstColor,
                                AIColorConvertOptions options, ASBoolean* inGamut);
};
