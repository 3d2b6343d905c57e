#pragma once
// The host's colour record: a kind tag and the values of that kind.
#include <cstddef>
#include <cstdint>

#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

typedef int32_t AIColorTag;
enum : AIColorTag {
    kColorTagGray = 0,
    kColorTagFourColor = 1,
    kColorTagPattern = 2,
    kColorTagCustom = 3,
    kColorTagGradient = 4,
    kColorTagThreeColor = 5,
    kColorTagNone = 6,
};

struct _t_AICustomColorOpaque;
typedef _t_AICustomColorOpaque* AICustomColorHandle;

// Fill patterns, brush patterns and symbols share one kind of handle.
struct _t_AIPatternOpaque;
typedef _t_AIPatternOpaque* AIPatternHandle;

struct _t_AIGradientOpaque;
typedef _t_AIGradientOpaque* AIGradientHandle;

// Amount of black ink, 0 white to 1 black.
struct AIGrayColorStyle {
    float gray;
};

struct AIFourColorStyle {
    float cyan;
    float magenta;
    float yellow;
    float black;
};

struct AIThreeColorStyle {
    float red;
    float green;
    float blue;
};

// Hue in radians, saturation and brightness 0..1. The host keeps no colours of this model; the
// framework converts them itself.
struct AIHSBColorStyle {
    float h;
    float s;
    float b;
};

// L 0..100, a and b -128..127.
struct AILabColorStyle {
    float l;
    float a;
    float b;
};

// A named colour of the host and the tint it is painted with.
struct AICustomColorStyle {
    AICustomColorHandle color;
    float tint;
};

// A pattern paint: the pattern and how its tiles are placed on the art. Angles in degrees,
// the scale in percent.
struct AIPatternStyle {
    AIPatternHandle pattern;
    float shiftDist;
    float shiftAngle;
    AIRealPoint scale;
    float rotate;
    ASBoolean reflect;
    float reflectAngle;
    float shearAngle;
    float shearAxis;
    AIRealMatrix transform;
};

// A gradient paint: the gradient and where its ramp lies on the art (host coordinates, y up).
struct AIGradientStyle {
    AIGradientHandle gradient;
    AIRealPoint gradientOrigin;
    float gradientAngle;
    float gradientLength;
    AIRealMatrix matrix;
    float hiliteAngle;
    float hiliteLength;
};

union AIColorUnion {
    AIGrayColorStyle g;
    AIFourColorStyle f;
    AIPatternStyle p;
    AICustomColorStyle c;
    AIGradientStyle b;
    AIThreeColorStyle rgb;
};

struct AIColor {
    AIColorTag kind;
    AIColorUnion c;
};

static_assert(offsetof(AIColor, c) == 8, "AIColor layout");
static_assert(offsetof(AIPatternStyle, scale) == 16 && offsetof(AIPatternStyle, reflect) == 28 &&
                  offsetof(AIPatternStyle, transform) == 44,
              "AIPatternStyle layout");
static_assert(offsetof(AIGradientStyle, gradientOrigin) == 8 && offsetof(AIGradientStyle, matrix) == 24 &&
                  offsetof(AIGradientStyle, hiliteLength) == 52,
              "AIGradientStyle layout");

// Which parts of a colour are known: the kind, and up to ten component values.
struct AIColorMap {
    ASBoolean kind;
    ASBoolean c[10];
};

// The host's 16-bit RGB record of interface colours.
struct AIRGBColor {
    uint16_t red;
    uint16_t green;
    uint16_t blue;
};

// The span of an AIRGBColor's channels: 20 means 0..65535, anything else 0..255.
typedef int32_t AIRGBColorRange;
enum : AIRGBColorRange {
    kAIRGBColorRange8Bit = 10,
    kAIRGBColorRange16Bit = 20,
};
