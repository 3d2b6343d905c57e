// "AI Transform Art Suite": moves the art tree's geometry.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AITransformArtSuite.h"

namespace host {

namespace {

// findArt resolves the current document and node, and answers its own error when either is
// missing. The matrix must then be non-null. The tree applies the matrix, line scale and option
// flags itself.
AIErr taTransformArt(AIArtHandle art, AIRealMatrix* matrix, AIReal lineScale, AITransformArtOptions flags)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("TransformArt", art, d, n))
        return e;
    if (!matrix)
        return kSPBadParameterError;
    d->tree.transform(art, *matrix, lineScale, flags);
    return kNoErr;
}

}  // namespace

void installTransformArtSuite() { suiteTable<AITransformArtSuite>().TransformArt = taTransformArt; }

}  // namespace host
