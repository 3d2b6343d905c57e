// "AI Text Frame Suite" as far as art creation goes: new point text in the art tree.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AITextFrameSuite.h"

namespace host {

namespace {

AIErr tfNewPointText(ASInt16 paintOrder, AIArtHandle prep, AITextOrientation orientation, AIRealPoint anchor,
                     AIArtHandle* newTextFrame)
{
    if (newTextFrame)
        *newTextFrame = nullptr;
    HostDocument* d = HostDocument::called("NewPointText");
    if (!d)
        return nuvFourCC("DOC?");
    if (!newTextFrame || orientation < 0 || orientation > 1)
        return kSPBadParameterError;
    AIArtHandle art = d->tree.create(kArtTypeTextFrame);
    ArtNode* n = d->tree.node(art);
    n->anchor = anchor;
    n->orientation = orientation;
    if (!d->placeArt(art, paintOrder, prep)) {
        d->tree.dispose(art);
        return kSPBadParameterError;
    }
    *newTextFrame = art;
    return kNoErr;
}

}  // namespace

void installTextFrameSuite() { suiteTable<AITextFrameSuite>().NewPointText = tfNewPointText; }

}  // namespace host
