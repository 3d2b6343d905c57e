#pragma once
// "AI Art Style Parser Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
//
// A parser holds a parse of one style: a copy of its paint fields, effects and blending, each
// addressed by a handle of its own. Edits change the parse only, never the stored style. Indices
// out of range are an error.
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIEntryTypes.h"
#include "platform/sdk/AILiveEffectSuite.h"
#include "platform/sdk/AIPathStyle.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIArtStyleParserSuite "AI Art Style Parser Suite"
#define kAIArtStyleParserSuiteVersion 1007

struct _t_AIStyleParser;
typedef _t_AIStyleParser* AIStyleParser;
struct _t_AIParserPaintField;
typedef _t_AIParserPaintField* AIParserPaintField;
struct _t_AIParserLiveEffect;
typedef _t_AIParserLiveEffect* AIParserLiveEffect;
struct _t_AIParserBlendField;
typedef _t_AIParserBlendField* AIParserBlendField;

// Where a fill or stroke paint lies on the art (host coordinates, y up).
struct AIArtStylePaintData {
    AIRealPoint fillOrigin;
    float fillAngle;
    float fillLength;
    AIRealPoint strokeOrigin;
    float strokeAngle;
    float strokeLength;
};

struct AIArtStyleParserSuite {
    AIErr (*NewParser)(AIStyleParser* parser);
    AIErr (*DisposeParser)(AIStyleParser parser);
    AIErr (*ParseStyle)(AIStyleParser parser, AIArtStyleHandle style);
    ASBoolean (*IsStyleParseUsable)(AIStyleParser parser);
    ASBoolean (*IsStyleVisible)(AIStyleParser parser);
    ASBoolean (*ContainsFillOrStroke)(AIStyleParser parser);
    ASBoolean (*ContainsEffects)(AIStyleParser parser);
    ASBoolean (*ContainsTransparency)(AIStyleParser parser);
    ASInt32 (*CountPaintFields)(AIStyleParser parser);
    ASInt32 (*CountPreEffects)(AIStyleParser parser);
    ASInt32 (*CountPostEffects)(AIStyleParser parser);
    AIErr (*GetNthPaintField)(AIStyleParser parser, ASInt32 n, AIParserPaintField* field);
    AIErr (*GetFocusFill)(AIStyleParser parser, AIParserPaintField* field);
    AIErr (*GetFocusStroke)(AIStyleParser parser, AIParserPaintField* field);
    AIErr (*GetNthPreEffect)(AIStyleParser parser, ASInt32 n, AIParserLiveEffect* effect);
    AIErr (*GetNthPostEffect)(AIStyleParser parser, ASInt32 n, AIParserLiveEffect* effect);
    AIErr (*GetStyleBlendField)(AIStyleParser parser, AIParserBlendField* blend);

    // Paint fields.
    ASBoolean (*IsFill)(AIParserPaintField field);
    ASBoolean (*IsStroke)(AIParserPaintField field);
    AIErr (*GetPaintFieldVisible)(AIParserPaintField field, ASBoolean* visible);
    AIErr (*SetPaintFieldVisible)(AIArtStyleHandle style, AIParserPaintField field, ASBoolean visible);
    ASInt32 (*GetColorPosition)(AIParserPaintField field);
    AIErr (*SetColorPosition)(AIParserPaintField field, ASInt32 position);
    AIErr (*GetEvenOdd)(AIParserPaintField field, ASBoolean* evenOdd);
    AIErr (*SetEvenOdd)(AIParserPaintField field, ASBoolean evenOdd);
    ASInt32 (*CountEffectsOfPaintField)(AIParserPaintField field);
    AIErr (*GetNthEffectOfPaintField)(AIParserPaintField field, ASInt32 n, AIParserLiveEffect* effect);
    // An error for a stroke field (GetFill) or a fill field (GetStroke). Paint data the host has
    // none of is left as the caller preset it.
    AIErr (*GetFill)(AIParserPaintField field, AIFillStyle* fill, AIArtStylePaintData* data);
    AIErr (*SetFill)(AIParserPaintField field, const AIFillStyle* fill, const AIArtStylePaintData* data);
    AIErr (*GetStroke)(AIParserPaintField field, AIStrokeStyle* stroke, AIArtStylePaintData* data);
    AIErr (*SetStroke)(AIParserPaintField field, const AIStrokeStyle* stroke, const AIArtStylePaintData* data);
    // The dictionary comes with a reference for the caller.
    AIErr (*GetPaintLiveEffectInfo)(AIParserPaintField field, AILiveEffectHandle* effect, AIDictionaryRef* params);
    AIErr (*SetPaintLiveEffectInfo)(AIParserPaintField field, AILiveEffectHandle effect, AIDictionaryRef params);

    // Effects.
    AIErr (*GetEffectVisible)(AIParserLiveEffect effect, ASBoolean* visible);
    AIErr (*SetEffectVisible)(AIArtStyleHandle style, AIParserLiveEffect effect, ASBoolean visible);
    AIErr (*GetLiveEffectHandle)(AIParserLiveEffect effect, AILiveEffectHandle* handle);
    AIErr (*SetLiveEffectHandle)(AIParserLiveEffect effect, AILiveEffectHandle handle);
    // The dictionary comes with a reference for the caller.
    AIErr (*GetLiveEffectParams)(AIParserLiveEffect effect, AIDictionaryRef* params);
    AIErr (*SetLiveEffectParams)(AIParserLiveEffect effect, AIDictionaryRef params);

    // Blending of the whole style (a blend field) or of a paint field. The blending dictionary is a
    // new dictionary with the keys "Mode" (integer 0 to 15), "Opacity" (real), "Knockout" (integer
    // 0 to 2), "Isolated" and "AlphaIsShape" (booleans), with a reference for the caller; setting
    // it back takes its values into the parse.
    ASBoolean (*IsDefaultBlend)(AIParserBlendField blend);
    AIErr (*SetDefaultBlend)(AIParserBlendField blend, ASBoolean resetVisibility);
    AIErr (*GetBlendFieldVisible)(AIParserBlendField blend, ASBoolean* visible);
    AIErr (*SetBlendFieldVisible)(AIArtStyleHandle style, AIParserBlendField blend, ASBoolean visible);
    AIErr (*GetBlendDictionary)(AIParserBlendField blend, AIDictionaryRef* dictionary);
    AIErr (*SetBlendDictionary)(AIParserBlendField blend, AIDictionaryRef dictionary);
    ASBoolean (*IsDefaultPaintBlend)(AIParserPaintField field);
    AIErr (*SetDefaultPaintBlend)(AIParserPaintField field);
    AIErr (*GetPaintBlendVisible)(AIParserPaintField field, ASBoolean* visible);
    AIErr (*SetPaintBlendVisible)(AIArtStyleHandle style, AIParserPaintField field, ASBoolean visible);
    AIErr (*GetPaintBlendDictionary)(AIParserPaintField field, AIDictionaryRef* dictionary);
    AIErr (*SetPaintBlendDictionary)(AIParserPaintField field, AIDictionaryRef dictionary);
};
