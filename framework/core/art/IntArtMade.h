#pragma once
// Every host call by which the host makes art at the framework's request, and the only way the
// framework makes one (tools/check_art_doors.sh holds it to that, so no door is forgotten). As
// a call returns, whatever the framework still holds at the values of the art it made is of art
// the host freed behind it: it ends (answers as disposed, disposes nothing, is off its key), so
// that new art never joins an object of other art. Each answers the host's error, or
// kSPSuiteNotFoundError when the host has no such call.
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIDocumentListSuite.h"
#include "platform/sdk/AIExpandSuite.h"
#include "platform/sdk/AIPlacedSuite.h"
#include "platform/sdk/AISymbolSuite.h"
#include "platform/sdk/AITextFrameSuite.h"

namespace nuv {
namespace plugin {
class UID;
}

namespace core {

class __IntArtMade {
public:
    static AIErr newArt(ASInt16 type, ASInt16 order, AIArtHandle prep, AIArtHandle* made);
    static AIErr duplicateArt(AIArtHandle art, ASInt16 order, AIArtHandle prep, AIArtHandle* made);
    static AIErr newPointText(ASInt16 order, AIArtHandle prep, AITextOrientation orientation, AIRealPoint anchor,
                              AIArtHandle* made);
    static AIErr placeSymbolInstance(AIPatternHandle symbol, AIRealPoint center, ASInt16 order, AIArtHandle prep,
                                     AIArtHandle* made);
    // A symbol's or a pattern's art: the host's own copy of art.
    static AIErr newSymbol(AIPatternHandle* made, AIArtHandle art, AISymbolRegistrationPoint registration,
                           ASBoolean enableGuides, ASBoolean keepArt);
    static AIErr setSymbolArt(AIPatternHandle symbol, AIArtHandle art, ASBoolean keepTransforms);
    static AIErr setPatternArt(AIPatternHandle pattern, AIArtHandle art);
    // The result carries the art's identifier id: result is the art that has it now, null when
    // none does or the host refused.
    static AIErr expand(AIArtHandle art, AIExpandFlagValue flags, ASInt32 steps, nuv::plugin::UID* id,
                        AIArtHandle* result);
    static AIErr place(AIPlaceRequestData& request);
    // The art of art's mask, made or copied from from's.
    static AIErr createMask(AIArtHandle art);
    static AIErr copyMask(AIArtHandle from, AIArtHandle to);
    // A layer's group.
    static AIErr insertLayer(AILayerHandle prep, ASInt16 order, AILayerHandle* made);
    // A document's art, when the document is new (a file already open is only made current).
    static AIErr newDocument(::ai::UnicodeString& preset, AINewDocumentPreset* settings, ActionDialogStatus status,
                             AIDocumentHandle* made);
    static AIErr openDocument(const char* path, AIColorModel colorModel, ActionDialogStatus status,
                              ASBoolean forceCopy, AIDocumentHandle* made);

private:
    __IntArtMade();
};

}  // namespace core
}  // namespace nuv
