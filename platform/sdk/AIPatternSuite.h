#pragma once
// "AI Pattern Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
// Fill patterns, brush patterns and symbols share one handle space in the current document; these
// functions take a handle of any of the three kinds.
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAIPatternSuite "AI Pattern Suite"
#define kAIPatternSuiteVersion 1009

struct AIPatternSuite {
    AIErr (*NewPattern)(AIPatternHandle* pattern);
    AIErr (*DeletePattern)(AIPatternHandle pattern);
    // The pattern's source art; an error when it has none.
    AIErr (*GetPattern)(AIPatternHandle pattern, AIArtHandle* art);
    AIErr (*SetPattern)(AIPatternHandle pattern, AIArtHandle art);
    // The name as a new host string, which the caller gives back with Destroy.
    AIErr (*GetPatternName)(AIPatternHandle pattern, AIUnicodeStringRef* name);
    AIErr (*SetPatternName)(AIPatternHandle pattern, AIUnicodeStringRef name);
    ASBoolean (*ValidatePattern)(AIPatternHandle pattern);
    AIErr (*GetPatternTileBounds)(AIPatternHandle pattern, AIRealRect* bounds);
    AIErr (*EnterPatternEditMode)(AIPatternHandle pattern);
    // Whether a pattern is being edited; when one is, it is written to *pattern (if not null) and the
    // editing matrix to *matrix (if not null).
    ASBoolean (*GetPatternEditMode)(AIPatternHandle* pattern, AIRealMatrix* matrix);
    // Ends pattern editing, keeping the edits of pattern when apply is set (else dropping them).
    AIErr (*EndPatternEditMode)(AIPatternHandle pattern, ASBoolean apply);
    // The current document's fill patterns.
    AIErr (*CountPatterns)(ASInt32* count);
    AIErr (*GetNthPattern)(ASInt32 n, AIPatternHandle* pattern);
};
