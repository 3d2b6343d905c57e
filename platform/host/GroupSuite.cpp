// "AI Group Suite": the clip flag of groups.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIGroupSuite.h"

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

AIErr grGetGroupClipped(AIArtHandle group, ASBoolean* clipped)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = find("GetGroupClipped", group, d, n))
        return e;
    if (!clipped || n->type != kArtTypeGroup)
        return kSPBadParameterError;
    *clipped = n->clipped;
    return kNoErr;
}

AIErr grSetGroupClipped(AIArtHandle group, ASBoolean clipped)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = find("SetGroupClipped", group, d, n))
        return e;
    if (n->type != kArtTypeGroup)
        return kSPBadParameterError;
    n->clipped = clipped != 0;
    return kNoErr;
}

}  // namespace

void installGroupSuite()
{
    AIGroupSuite& s = suiteTable<AIGroupSuite>();
    s.GetGroupClipped = grGetGroupClipped;
    s.SetGroupClipped = grSetGroupClipped;
}

}  // namespace host
