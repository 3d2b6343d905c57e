// "AI Art Style Suite": the style of art. Applying a style marks the art's style active.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIArtStyleSuite.h"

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

AIErr asGetArtStyle(AIArtHandle art, AIArtStyleHandle* style)
{
    if (style)
        *style = nullptr;
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = find("GetArtStyle", art, d, n))
        return e;
    if (!style)
        return kSPBadParameterError;
    *style = n->style;
    return kNoErr;
}

AIErr asSetArtStyle(AIArtHandle art, AIArtStyleHandle style)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = find("SetArtStyle", art, d, n))
        return e;
    if (!d->isArtStyle(style))
        return kSPBadParameterError;
    n->style = style;
    n->attributes = (n->attributes | kArtAttrActiveStyle) & ~kArtAttrSimpleStyle;
    return kNoErr;
}

}  // namespace

void installArtStyleSuite()
{
    AIArtStyleSuite& s = suiteTable<AIArtStyleSuite>();
    s.GetArtStyle = asGetArtStyle;
    s.SetArtStyle = asSetArtStyle;
}

}  // namespace host
