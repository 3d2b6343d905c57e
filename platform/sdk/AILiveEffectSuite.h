#pragma once
// "AI Live Effect Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/SPTypes.h"

#define kAILiveEffectSuite "AI Live Effect Suite"
#define kAILiveEffectSuiteVersion 1005

struct _t_AILiveEffectOpaque;
typedef _t_AILiveEffectOpaque* AILiveEffectHandle;

// Merge actions of MergeLiveEffectIntoSelection.
typedef ASInt32 AILiveEffectMergeAction;
enum : AILiveEffectMergeAction { kAppendLiveEffectToStyle = 0, kReplaceFillWithLiveEffect = 1, kReplaceStrokeWithLiveEffect = 2 };

struct AILiveEffectSuite {
    ASInt32 (*CountLiveEffects)();
    AIErr (*GetNthLiveEffect)(ASInt32 n, AILiveEffectHandle* effect);
    // The C strings live as long as the host.
    AIErr (*GetLiveEffectName)(AILiveEffectHandle effect, const char** name);
    AIErr (*GetLiveEffectTitle)(AILiveEffectHandle effect, const char** title);
    AIErr (*GetLiveEffectVersion)(AILiveEffectHandle effect, ASInt32* major, ASInt32* minor);
    AIErr (*GetInputArtPreference)(AILiveEffectHandle effect, ASInt32* preference);
    AIErr (*GetStyleFlags)(AILiveEffectHandle effect, ASInt32* flags);
    // Adds the effect to the style of every selected art; an error when nothing is selected.
    AIErr (*MergeLiveEffectIntoSelection)(AILiveEffectHandle effect, AILiveEffectMergeAction action);
    AIErr (*GetEarliestAppVersion)(AILiveEffectHandle effect, ASInt16* major, ASInt16* minor);
    AIErr (*SetEarliestAppVersion)(AILiveEffectHandle effect, ASInt16 major, ASInt16 minor);
};
