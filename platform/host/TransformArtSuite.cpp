// "AI Transform Art Suite": moves the art tree's geometry.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AITransformArtSuite.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");
const AIErr kNoArtErr = nuvFourCC("ART?");

AIErr find(const char* function, AIArtHandle art, HostDocument*& d, ArtNode*& n)
{
    n = nullptr;
    d = HostDocument::called(function);
    if (!d)
        return kNoDocumentErr;
    n = d->tree.node(art);
    return n ? kNoErr : kNoArtErr;
}

AIErr taTransformArt(AIArtHandle art, AIRealMatrix* matrix, AIReal lineScale, AITransformArtOptions flags)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = find("TransformArt", art, d, n))
        return e;
    if (!matrix)
        return kSPBadParameterError;
    d->tree.transform(art, *matrix, lineScale, flags);
    return kNoErr;
}

}  // namespace

void installTransformArtSuite() { suiteTable<AITransformArtSuite>().TransformArt = taTransformArt; }

}  // namespace host
