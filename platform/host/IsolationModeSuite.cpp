// "AI Isolation Mode": one isolated art per document. Groups and symbol instances that are
// neither layer groups nor locked or hidden can be isolated.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIIsolationModeSuite.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");

// Art that the current document doesn't hold answers false, not an error. Compound paths qualify
// as well as groups and symbols, and a node without a parent fails the test, as does one whose
// layer field is set.
ASBoolean imCanIsolateArt(AIArtHandle art)
{
    HostDocument* d;
    ArtNode* n;
    if (findArt("CanIsolateArt", art, d, n))
        return false;
    bool kind = n->type == kArtTypeGroup || n->type == kArtTypeSymbol || n->type == kArtTypeCompoundPath;
    return kind && !n->layer && !(n->attributes & (kArtAttrLocked | kArtAttrHidden)) && n->parent;
}

// Records art as the document's isolated art and replaces any earlier one. The flag argument is
// never read, and the tests in imCanIsolateArt are not repeated here.
AIErr imEnterIsolationMode(AIArtHandle art, ASBoolean)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("EnterIsolationMode", art, d, n))
        return e;
    d->isolatedArt = art;
    return kNoErr;
}

ASBoolean imIsIsolatedArt(AIArtHandle art)
{
    HostDocument* d;
    ArtNode* n;
    // The && short-circuits, so d is read only after findArt has succeeded.
    return !findArt("IsIsolatedArt", art, d, n) && d->isolatedArt == art;
}

ASBoolean imIsInIsolationMode()
{
    HostDocument* d = HostDocument::called("IsInIsolationMode");
    return d && d->isolatedArt;
}

// The out handle is cleared first, so a caller sees null on every error path. A missing document
// is reported before a null out pointer is.
AIErr imGetIsolatedArt(AIArtHandle* art)
{
    if (art)
        *art = nullptr;
    HostDocument* d = HostDocument::called("GetIsolatedArt");
    if (!d)
        return kNoDocumentErr;
    if (!art)
        return kSPBadParameterError;
    *art = d->isolatedArt;
    return kNoErr;
}

// Succeeds even when no art is isolated, so calling it twice is harmless.
AIErr imExitIsolationMode()
{
    HostDocument* d = HostDocument::called("ExitIsolationMode");
    if (!d)
        return kNoDocumentErr;
    d->isolatedArt = nullptr;
    return kNoErr;
}

}  // namespace

void installIsolationModeSuite()
{
    AIIsolationModeSuite& s = suiteTable<AIIsolationModeSuite>();
    s.CanIsolateArt = imCanIsolateArt;
    s.EnterIsolationMode = imEnterIsolationMode;
    s.IsIsolatedArt = imIsIsolatedArt;
    s.IsInIsolationMode = imIsInIsolationMode;
    s.GetIsolatedArt = imGetIsolatedArt;
    s.ExitIsolationMode = imExitIsolationMode;
}

}  // namespace host
