#pragma once
// The host's colour record: a kind tag and the values of that kind.
#include <cstdint>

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

// A named colour of the host and the tint it is painted with.
struct AICustomColorStyle {
    AICustomColorHandle color;
    float tint;
};

// Pattern and gradient paints join this union with the pattern and gradient records.
union AIColorUnion {
    AIGrayColorStyle g;
    AIFourColorStyle f;
    AICustomColorStyle c;
    AIThreeColorStyle rgb;
};

struct AIColor {
    AIColorTag kind;
    AIColorUnion c;
};

// Which parts of a colour are known: the kind, and up to ten component values.
struct AIColorMap {
    ASBoolean kind;
    ASBoolean c[10];
};
