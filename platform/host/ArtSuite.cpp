#include "platform/host/ArtSuite.h"

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIArtSuite.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");

AIErr arDisposeArt(AIArtHandle art)
{
    HostDocument* d = HostDocument::current();
    if (!d)
        return kNoDocumentErr;
    d->noteCall("DisposeArt");
    return d->disposeArt(art) ? kNoErr : kSPBadParameterError;
}

ASBoolean arValidArt(AIArtHandle art, ASBoolean)
{
    HostDocument* d = HostDocument::current();
    if (!d)
        return false;
    d->noteCall("ValidArt");
    return d->art(art) != nullptr;
}

}  // namespace

void installArtSuite()
{
    AIArtSuite& s = suiteTable<AIArtSuite>();
    s.DisposeArt = arDisposeArt;
    s.ValidArt = arValidArt;
}

}  // namespace host
