#pragma once
// "AI Layer Suite" as the plug-in sees it: the current document's layers. Titles are host strings;
// one the host answers is the caller's to destroy.
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/SPTypes.h"

#define kAILayerSuite "AI Layer Suite"
#define kAILayerSuiteVersion 1012

struct AILayerSuite {
    AIErr (*GetCurrentLayer)(AILayerHandle* layer);
    // Top-level layers, index 0 the frontmost.
    AIErr (*CountLayers)(ASInt32* count);
    AIErr (*GetNthLayer)(ASInt32 index, AILayerHandle* layer);
    AIErr (*GetLayerEditable)(AILayerHandle layer, ASBoolean* editable);
    AIErr (*GetLayerVisible)(AILayerHandle layer, ASBoolean* visible);
    // A new layer placed by paint order relative to prep (null with above all or below all).
    AIErr (*InsertLayer)(AILayerHandle prep, ASInt16 paintOrder, AILayerHandle* layer);
    AIErr (*GetFirstLayer)(AILayerHandle* layer);
    AIErr (*SetCurrentLayer)(AILayerHandle layer);
    // Deletes the layer with its sublayers and all their art.
    AIErr (*DeleteLayer)(AILayerHandle layer);
    AIErr (*GetLayerByTitle)(AILayerHandle* layer, AIUnicodeStringRef title);
    AIErr (*GetLayerTitle)(AILayerHandle layer, AIUnicodeStringRef* title);
    AIErr (*SetLayerTitle)(AILayerHandle layer, AIUnicodeStringRef title);
    AIErr (*SetLayerEditable)(AILayerHandle layer, ASBoolean editable);
    AIErr (*SetLayerVisible)(AILayerHandle layer, ASBoolean visible);
    AIErr (*LayerHasArt)(AILayerHandle layer, ASBoolean* hasArt);
    AIErr (*LayerHasSelectedArt)(AILayerHandle layer, ASBoolean* hasSelected);
    // Deselects the art of the layer itself; its sublayers' art stays as it is.
    AIErr (*DeselectArtOnLayer)(AILayerHandle layer);
    // 16-bit components.
    AIErr (*GetLayerColor)(AILayerHandle layer, AIRGBColor* color);
    AIErr (*SetLayerColor)(AILayerHandle layer, AIRGBColor color);
    // Null answers (without error) at the ends.
    AIErr (*GetLayerParent)(AILayerHandle layer, AILayerHandle* parent);
    AIErr (*GetLayerFirstChild)(AILayerHandle layer, AILayerHandle* child);
    AIErr (*GetNextLayer)(AILayerHandle layer, AILayerHandle* next);
    AIErr (*GetPrevLayer)(AILayerHandle layer, AILayerHandle* prev);
    AIErr (*GetNextPreorderLayer)(AILayerHandle layer, AILayerHandle* next);
    AIErr (*GetLayerPreview)(AILayerHandle layer, ASBoolean* preview);
    AIErr (*SetLayerPreview)(AILayerHandle layer, ASBoolean preview);
    AIErr (*GetLayerPrinted)(AILayerHandle layer, ASBoolean* printed);
    AIErr (*SetLayerPrinted)(AILayerHandle layer, ASBoolean printed);
    AIErr (*GetLayerDimPlacedImages)(AILayerHandle layer, ASBoolean* dim);
    AIErr (*SetLayerDimPlacedImages)(AILayerHandle layer, ASBoolean dim);
    // A sublayer without sublayers becomes an ordinary group of its parent layer; its group art
    // (answered in group when that is not null) keeps its handle.
    AIErr (*ChangeLayerToGroup)(AILayerHandle layer, AIArtHandle* group);
};
