#pragma once
// "AI Art Suite" as the plug-in sees it. Functions are added as the framework comes to call them.
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIEntryTypes.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPTypes.h"

#define kAIArtSuite "AI Art Suite"
#define kAIArtSuiteVersion 1016

// Bounds options of GetArtTransformBounds; none at all asks for the visible bounds.
typedef ASInt32 AIArtBoundsOptions;
enum : AIArtBoundsOptions {
    kVisibleBounds = 0,
    kControlBounds = 0x1,
    kNoStrokeBounds = 0x2,
    kNoExtendedBounds = 0x4,
    kWStrokeDependsOnPreference = 0x8,
    kNoHiddenBounds = 0x10,
    kExcludeUnpaintedObjectBounds = 0x20,
    kExcludeGuideBounds = 0x40,
};

struct AIArtSuite {
    // New art of a type, placed by paint order relative to prep (null: the insertion layer).
    AIErr (*NewArt)(ASInt16 type, ASInt16 paintOrder, AIArtHandle prep, AIArtHandle* newArt);
    // Deletes the art (and what it contains) from its document.
    AIErr (*DisposeArt)(AIArtHandle art);
    AIErr (*ReorderArt)(AIArtHandle art, ASInt16 paintOrder, AIArtHandle prep);
    AIErr (*DuplicateArt)(AIArtHandle art, ASInt16 paintOrder, AIArtHandle prep, AIArtHandle* newArt);
    AIErr (*GetArtParent)(AIArtHandle art, AIArtHandle* parent);
    AIErr (*GetArtFirstChild)(AIArtHandle art, AIArtHandle* child);
    AIErr (*GetArtLastChild)(AIArtHandle art, AIArtHandle* child);
    AIErr (*GetArtSibling)(AIArtHandle art, AIArtHandle* sibling);
    AIErr (*GetArtPriorSibling)(AIArtHandle art, AIArtHandle* sibling);
    AIErr (*GetArtType)(AIArtHandle art, ASInt16* type);
    // The user attribute bits of whichAttr; Set changes those bits to the ones of attr.
    AIErr (*GetArtUserAttr)(AIArtHandle art, ASInt32 whichAttr, ASInt32* attr);
    AIErr (*SetArtUserAttr)(AIArtHandle art, ASInt32 whichAttr, ASInt32 attr);
    AIErr (*GetLayerOfArt)(AIArtHandle art, AILayerHandle* layer);
    // The layer's group art.
    AIErr (*GetFirstArtOfLayer)(AILayerHandle layer, AIArtHandle* art);
    AIErr (*IsArtLayerGroup)(AIArtHandle art, ASBoolean* isLayerGroup);
    // Whether the art still exists; searchAllLayerLists looks beyond the current layer list.
    ASBoolean (*ValidArt)(AIArtHandle art, ASBoolean searchAllLayerLists);
    // New art goes where the art is.
    AIErr (*SetInsertionPoint)(AIArtHandle art);
    ASBoolean (*IsArtStyledArt)(AIArtHandle art);
    ASBoolean (*ArtHasFill)(AIArtHandle art);
    ASBoolean (*ArtHasStroke)(AIArtHandle art);
    AIErr (*GetArtCenterPointVisible)(AIArtHandle art, ASBoolean* visible);
    AIErr (*SetArtCenterPointVisible)(AIArtHandle art, ASBoolean visible);
    // Reloads linked content; updated says whether anything changed.
    AIErr (*UpdateArtworkLink)(AIArtHandle art, ASBoolean force, ASBoolean* updated);
    // Bounds (y up) of the art, after transform when it is not null.
    AIErr (*GetArtTransformBounds)(AIArtHandle art, AIRealMatrix* transform, AIArtBoundsOptions options,
                                   AIRealRect* bounds);
    // Recomputes the art's bounds.
    AIErr (*SetArtBounds)(AIArtHandle art);
    // The art's dictionary, made on first request, with one new reference for the caller.
    AIErr (*GetDictionary)(AIArtHandle art, AIDictionaryRef* dictionary);
};
