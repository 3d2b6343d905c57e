// "AI Matching Art Suite": art below an art that matches any of a list of match rules. An art
// matches a rule when its type is the rule's (-1 any) and its attribute bits, masked with the
// rule's which-attributes, equal the rule's values; the matching option bits of the mask only
// steer the search and are not compared.
#include <cstring>

#include "platform/host/HostDocument.h"
#include "platform/host/MdMemorySuite.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIMatchingArtSuite.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");

const ASInt32 kOptionBits = kArtAttrMatchSelectedTopLevelGroups | kArtAttrMatchSelectedLeaves |
                            kArtAttrMatchSelectedTopLevelWithPaint | kArtAttrMatchDictionaryArt |
                            kArtAttrMatchInGraphs | kArtAttrMatchInResultGroups | kArtAttrMatchTextPaths |
                            kArtAttrMatchNotIntoPluginGroups;

// The art of every layer, front to back, the layer groups left out.
std::vector<AIArtHandle> layerArt(HostDocument* d)
{
    std::vector<AIArtHandle> out;
    for (size_t i = 0; i < d->layers.count(); ++i) {
        AILayerHandle layer = d->layers.nth(i);
        for (AIArtHandle a : d->tree.descendants(layer->group))
            if (!d->tree.node(a)->layer)
                out.push_back(a);
    }
    return out;
}

AIErr handOut(std::vector<AIArtHandle> const& found, AIArtHandleArray* matches, ASInt32* numMatches)
{
    if (found.empty())
        return kNoErr;
    AIMdMemoryHandle block = newMemoryHandle(found.size() * sizeof(AIArtHandle));
    std::memcpy(*block, found.data(), found.size() * sizeof(AIArtHandle));
    *matches = reinterpret_cast<AIArtHandleArray>(block);
    *numMatches = (ASInt32)found.size();
    return kNoErr;
}

// The art among the candidates that matches any of the specs.
std::vector<AIArtHandle> matching(HostDocument* d, std::vector<AIArtHandle> const& candidates,
                                  AIMatchingArtSpec const* specs, ASInt16 numSpecs)
{
    std::vector<AIArtHandle> found;
    for (AIArtHandle a : candidates) {
        ArtNode* c = d->tree.node(a);
        for (ASInt16 i = 0; i < numSpecs; ++i) {
            AIMatchingArtSpec const& s = specs[i];
            ASInt32 mask = s.whichAttr & ~kOptionBits;
            if ((s.type == kArtTypeAny || s.type == c->type) && (c->attributes & mask) == (s.attr & mask)) {
                found.push_back(a);
                break;
            }
        }
    }
    return found;
}

AIErr maGetMatchingArtFromArt(AIArtHandle searchArt, AIMatchingArtSpec* specs, ASInt16 numSpecs,
                              AIArtHandleArray* matches, ASInt32* numMatches)
{
    if (matches)
        *matches = nullptr;
    if (numMatches)
        *numMatches = 0;
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("GetMatchingArtFromArt", searchArt, d, n))
        return e;
    if (!matches || !numMatches || numSpecs < 0 || (numSpecs > 0 && !specs))
        return kSPBadParameterError;
    d->lastMatchSpecs.assign(specs, specs + numSpecs);
    return handOut(matching(d, d->tree.descendants(searchArt), specs, numSpecs), matches, numMatches);
}

AIErr maGetSelectedArt(AIArtHandleArray* matches, ASInt32* numMatches)
{
    if (matches)
        *matches = nullptr;
    if (numMatches)
        *numMatches = 0;
    HostDocument* d = HostDocument::called("GetSelectedArt");
    if (!d)
        return kNoDocumentErr;
    if (!matches || !numMatches)
        return kSPBadParameterError;
    std::vector<AIArtHandle> found;
    for (AIArtHandle a : layerArt(d))
        if (d->tree.node(a)->attributes & kArtAttrSelected)
            found.push_back(a);
    return handOut(found, matches, numMatches);
}

AIErr maGetMatchingArt(AIMatchingArtSpec* specs, ASInt16 numSpecs, AIArtHandleArray* matches, ASInt32* numMatches)
{
    if (matches)
        *matches = nullptr;
    if (numMatches)
        *numMatches = 0;
    HostDocument* d = HostDocument::called("GetMatchingArt");
    if (!d)
        return kNoDocumentErr;
    if (!matches || !numMatches || numSpecs < 0 || (numSpecs > 0 && !specs))
        return kSPBadParameterError;
    d->lastMatchSpecs.assign(specs, specs + numSpecs);
    return handOut(matching(d, layerArt(d), specs, numSpecs), matches, numMatches);
}

}  // namespace

void installMatchingArtSuite()
{
    AIMatchingArtSuite& s = suiteTable<AIMatchingArtSuite>();
    s.GetMatchingArtFromArt = maGetMatchingArtFromArt;
    s.GetSelectedArt = maGetSelectedArt;
    s.GetMatchingArt = maGetMatchingArt;
}

}  // namespace host
