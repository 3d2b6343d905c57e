// "AI Blend Style Suite" over the art tree's blending fields.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIBlendStyleSuite.h"

namespace host {

namespace {

// A handle that findArt rejects reads as blending mode 0, since a getter cannot return an error;
// the setters below pass findArt's error back instead.
AIBlendingMode bsGetBlendingMode(AIArtHandle art)
{
    HostDocument* d;
    ArtNode* n;
    return findArt("GetBlendingMode", art, d, n) ? 0 : n->blendMode;
}

AIErr bsSetBlendingMode(AIArtHandle art, AIBlendingMode mode)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("SetBlendingMode", art, d, n))
        return e;
    // Only modes 0 to 15 are accepted; any other value is rejected and the node keeps its mode.
    if (mode < 0 || mode > 15)
        return kSPBadParameterError;
    n->blendMode = mode;
    return kNoErr;
}

// An unknown handle reads as fully opaque, 1.0.
AIReal bsGetOpacity(AIArtHandle art)
{
    HostDocument* d;
    ArtNode* n;
    return findArt("GetOpacity", art, d, n) ? 1.0f : n->opacity;
}

AIErr bsSetOpacity(AIArtHandle art, AIReal opacity)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("SetOpacity", art, d, n))
        return e;
    // The range test is negated so that a NaN opacity also fails it and is rejected.
    if (!(opacity >= 0.0f && opacity <= 1.0f))
        return kSPBadParameterError;
    n->opacity = opacity;
    return kNoErr;
}

AIKnockout bsGetKnockout(AIArtHandle art)
{
    HostDocument* d;
    ArtNode* n;
    return findArt("GetKnockout", art, d, n) ? kKnockoutUnknown : n->knockout;
}

// "Inherit" takes the parent's knockout in effect; at the top it is off.
AIKnockout bsGetInheritedKnockout(AIArtHandle art)
{
    HostDocument* d;
    ArtNode* n;
    if (findArt("GetInheritedKnockout", art, d, n))
        return kKnockoutUnknown;
    // Walks up through parents while each says Inherit; for a child set to Inherit inside a group
    // set On, the answer is On, and if the walk runs out of nodes the answer is Off.
    while (n && n->knockout == kKnockoutInherit)
        n = d->tree.node(n->parent);
    return n ? n->knockout : kKnockoutOff;
}

AIErr bsSetKnockout(AIArtHandle art, AIKnockout knockout)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("SetKnockout", art, d, n))
        return e;
    if (knockout < kKnockoutOff || knockout > kKnockoutInherit)
        return kSPBadParameterError;
    n->knockout = knockout;
    return kNoErr;
}

}  // namespace

// Points each slot of the suite table at the functions above.
void installBlendStyleSuite()
{
    AIBlendStyleSuite& s = suiteTable<AIBlendStyleSuite>();
    s.GetBlendingMode = bsGetBlendingMode;
    s.SetBlendingMode = bsSetBlendingMode;
    s.GetOpacity = bsGetOpacity;
    s.SetOpacity = bsSetOpacity;
    s.GetKnockout = bsGetKnockout;
    s.GetInheritedKnockout = bsGetInheritedKnockout;
    s.SetKnockout = bsSetKnockout;
}

}  // namespace host
