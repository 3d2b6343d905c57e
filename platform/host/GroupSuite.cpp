// "AI Group Suite": the clip flag of groups.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIGroupSuite.h"

namespace host {

namespace {

// Art that exists but is not a group is refused with a bad-parameter error, as is a null
// out-pointer.
AIErr grGetGroupClipped(AIArtHandle group, ASBoolean* clipped)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("GetGroupClipped", group, d, n))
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
    if (AIErr e = findArt("SetGroupClipped", group, d, n))
        return e;
    if (n->type != kArtTypeGroup)
        return kSPBadParameterError;
    // Any nonzero value sets the flag, and it is stored as a plain bool.
    n->clipped = clipped != 0;
    return kNoErr;
}

}  // namespace

void installGroupSuite()
{
    // Both functions of the group suite are wired into its shared table here.
    AIGroupSuite& s = suiteTable<AIGroupSuite>();
    s.GetGroupClipped = grGetGroupClipped;
    s.SetGroupClipped = grSetGroupClipped;
}

}  // namespace host
