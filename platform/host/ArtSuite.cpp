/*
 * Provides the art calls of the host's Art Suite over the art tree of a HostDocument. Each call
 * takes the function's name and resolves its handle through findArt or HostDocument::called. It
 * then reads or changes ArtNode fields, and reports failures as kSPBadParameterError or the "DOC?"
 * code; out-pointers are usually nulled first. New and duplicated art is made by tree.create or
 * copyArt and then put in place by placeArt. When placeArt refuses, the node is disposed again, so
 * no loose art stays in the tree. installArtSuite fills the AIArtSuite table with these functions.
 */
#include "platform/host/ArtSuite.h"

#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIArtSuite.h"

namespace host {

namespace {

// A four-character code kept apart from kSPBadParameterError, so callers can tell "no document"
// from bad arguments.
const AIErr kNoDocumentErr = nuvFourCC("DOC?");

// Only the nine types listed are accepted; NewArt rejects any other type before it touches the
// tree.
bool knownType(ASInt16 type)
{
    switch (type) {
    case kArtTypeGroup:
    case kArtTypePath:
    case kArtTypeCompoundPath:
    case kArtTypePlaced:
    case kArtTypeRaster:
    case kArtTypePluginGroup:
    case kArtTypeMesh:
    case kArtTypeTextFrame:
    case kArtTypeSymbol:
        return true;
    default:
        return false;
    }
}

AIErr arNewArt(ASInt16 type, ASInt16 paintOrder, AIArtHandle prep, AIArtHandle* newArt)
{
    if (newArt)
        *newArt = nullptr;
    HostDocument* d = HostDocument::called("NewArt");
    if (!d)
        return kNoDocumentErr;
    // paintOrder must lie from kPaintOrderAbove to kPaintOrderBelowAll inclusive; placeArt then
    // checks it against prep.
    if (!newArt || !knownType(type) || paintOrder < kPaintOrderAbove || paintOrder > kPaintOrderBelowAll)
        return kSPBadParameterError;
    AIArtHandle art = d->tree.create(type);
    // When placement fails, the new node is disposed, so a rejected call leaves no unattached art
    // behind.
    if (!d->placeArt(art, paintOrder, prep)) {
        d->tree.dispose(art);
        return kSPBadParameterError;
    }
    if (type == kArtTypePluginGroup) {
        // A plug-in group comes with the art the user edits and the art drawn for it.
        ArtNode* n = d->tree.node(art);
        // These two groups are created but never placed; marking them held makes ReorderArt refuse
        // them, so they cannot be moved out of the plug-in group.
        n->editArt = d->tree.create(kArtTypeGroup);
        n->resultArt = d->tree.create(kArtTypeGroup);
        d->tree.node(n->editArt)->held = true;
        d->tree.node(n->resultArt)->held = true;
    }
    *newArt = art;
    return kNoErr;
}

AIErr arDisposeArt(AIArtHandle art)
{
    HostDocument* d = HostDocument::called("DisposeArt");
    if (!d)
        return kNoDocumentErr;
    // disposeArt decides whether the handle is valid, and any refusal maps to bad parameter.
    return d->disposeArt(art) ? kNoErr : kSPBadParameterError;
}

AIErr arReorderArt(AIArtHandle art, ASInt16 paintOrder, AIArtHandle prep)
{
    HostDocument* d;
    ArtNode* n;
    // placeArt comes last in the condition, so layer groups, held art and pinned art are rejected
    // before anything moves.
    if (AIErr e = findArt("ReorderArt", art, d, n))
        return e;
    // Held art stays where its holder keeps it: a container it went into would free it.
    if (n->layer || n->held || d->pinnedArt.count(art) || !d->placeArt(art, paintOrder, prep))
        return kSPBadParameterError;
    return kNoErr;
}

AIErr arDuplicateArt(AIArtHandle art, ASInt16 paintOrder, AIArtHandle prep, AIArtHandle* newArt)
{
    if (newArt)
        *newArt = nullptr;
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("DuplicateArt", art, d, n))
        return e;
    // Layer groups cannot be duplicated. The copy exists before placement, so a refused placement
    // disposes it through disposeArt.
    if (!newArt || n->layer)
        return kSPBadParameterError;
    AIArtHandle copy = d->copyArt(art);
    if (!d->placeArt(copy, paintOrder, prep)) {
        d->disposeArt(copy);
        return kSPBadParameterError;
    }
    *newArt = copy;
    return kNoErr;
}

// A neighbour of the art; null (and no error) when there is none.
AIErr neighbour(const char* function, AIArtHandle art, AIArtHandle* out, int which)
{
    // which selects the relation: 0 parent, 1 first child, 2 last child, 3 next sibling, 4 prior
    // sibling. Any other value falls through the sibling code and returns null with kNoErr.
    if (out)
        *out = nullptr;
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt(function, art, d, n))
        return e;
    if (!out)
        return kSPBadParameterError;
    if (which == 0) {
        // A layer group's parent is its parent layer's group, or none.
        *out = n->parent;
        return kNoErr;
    }
    if (which == 1 || which == 2) {
        // Childless art yields null with no error.
        if (!n->children.empty())
            *out = which == 1 ? n->children.front() : n->children.back();
        return kNoErr;
    }
    // Siblings come from the parent's child list, so art with no parent node has no siblings and
    // gets null.
    ArtNode* p = d->tree.node(n->parent);
    if (!p)
        return kNoErr;
    // self is this node's position in its parent's children, so stepping needs no search. With
    // children [A,B,C] and self at B, 3 gives C and 4 gives A. At C, ++ reaches end, so 3 gives
    // null. At A, at equals begin, so 4 gives null.
    auto at = n->self;
    if (which == 3 && ++at != p->children.end())
        *out = *at;
    else if (which == 4 && at != p->children.begin())
        *out = *--at;
    return kNoErr;
}

AIErr arGetArtParent(AIArtHandle art, AIArtHandle* out) { return neighbour("GetArtParent", art, out, 0); }
AIErr arGetArtFirstChild(AIArtHandle art, AIArtHandle* out) { return neighbour("GetArtFirstChild", art, out, 1); }
AIErr arGetArtLastChild(AIArtHandle art, AIArtHandle* out) { return neighbour("GetArtLastChild", art, out, 2); }
AIErr arGetArtSibling(AIArtHandle art, AIArtHandle* out) { return neighbour("GetArtSibling", art, out, 3); }
AIErr arGetArtPriorSibling(AIArtHandle art, AIArtHandle* out)
{
    return neighbour("GetArtPriorSibling", art, out, 4);
}

AIErr arGetArtType(AIArtHandle art, ASInt16* type)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("GetArtType", art, d, n))
        return e;
    if (!type)
        return kSPBadParameterError;
    *type = n->type;
    return kNoErr;
}

AIErr arGetArtUserAttr(AIArtHandle art, ASInt32 whichAttr, ASInt32* attr)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("GetArtUserAttr", art, d, n))
        return e;
    if (!attr)
        return kSPBadParameterError;
    *attr = n->attributes & whichAttr;
    return kNoErr;
}

AIErr arSetArtUserAttr(AIArtHandle art, ASInt32 whichAttr, ASInt32 attr)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("SetArtUserAttr", art, d, n))
        return e;
    // Only whichAttr's bits are replaced. For example, attributes 1010, whichAttr 0110 and attr
    // 0100 give 1000 | 0100 = 1100.
    n->attributes = (n->attributes & ~whichAttr) | (attr & whichAttr);
    return kNoErr;
}

AIErr arGetLayerOfArt(AIArtHandle art, AILayerHandle* layer)
{
    if (layer)
        *layer = nullptr;
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("GetLayerOfArt", art, d, n))
        return e;
    if (!layer)
        return kSPBadParameterError;
    *layer = d->layers.layerOf(art);
    // Art that is valid but not inside any layer still reports bad parameter, with *layer left
    // null.
    return *layer ? kNoErr : kSPBadParameterError;
}

AIErr arGetFirstArtOfLayer(AILayerHandle layer, AIArtHandle* art)
{
    if (art)
        *art = nullptr;
    HostDocument* d = HostDocument::called("GetFirstArtOfLayer");
    if (!d)
        return kNoDocumentErr;
    // The layer is checked against the document's layers before layer->group is read.
    if (!art || !d->layers.contains(layer))
        return kSPBadParameterError;
    *art = layer->group;
    return kNoErr;
}

AIErr arIsArtLayerGroup(AIArtHandle art, ASBoolean* isLayerGroup)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("IsArtLayerGroup", art, d, n))
        return e;
    if (!isLayerGroup)
        return kSPBadParameterError;
    *isLayerGroup = n->layer != nullptr;
    return kNoErr;
}

// The second argument is ignored; validity is exactly findArt's success.
ASBoolean arValidArt(AIArtHandle art, ASBoolean)
{
    HostDocument* d;
    ArtNode* n;
    return findArt("ValidArt", art, d, n) == kNoErr;
}

AIErr arSetInsertionPoint(AIArtHandle art)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("SetInsertionPoint", art, d, n))
        return e;
    // The insertion point works at layer level: the art's layer becomes the current one.
    AILayerHandle layer = d->layers.layerOf(art);
    if (!layer)
        return kSPBadParameterError;
    d->layers.setCurrent(layer);
    return kNoErr;
}

ASBoolean arIsArtStyledArt(AIArtHandle art)
{
    HostDocument* d;
    ArtNode* n;
    return findArt("IsArtStyledArt", art, d, n) == kNoErr && n->style != nullptr;
}

ASBoolean arArtHasFill(AIArtHandle art)
{
    HostDocument* d;
    ArtNode* n;
    return findArt("ArtHasFill", art, d, n) == kNoErr && n->filled;
}

ASBoolean arArtHasStroke(AIArtHandle art)
{
    HostDocument* d;
    ArtNode* n;
    return findArt("ArtHasStroke", art, d, n) == kNoErr && n->stroked;
}

AIErr arGetArtCenterPointVisible(AIArtHandle art, ASBoolean* visible)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("GetArtCenterPointVisible", art, d, n))
        return e;
    if (!visible)
        return kSPBadParameterError;
    *visible = n->centerPointVisible;
    return kNoErr;
}

AIErr arSetArtCenterPointVisible(AIArtHandle art, ASBoolean visible)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("SetArtCenterPointVisible", art, d, n))
        return e;
    n->centerPointVisible = visible != 0;
    return kNoErr;
}

// Placed and raster art may be linked: a changed link (or force) reloads it.
AIErr arUpdateArtworkLink(AIArtHandle art, ASBoolean force, ASBoolean* updated)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("UpdateArtworkLink", art, d, n))
        return e;
    if (!updated)
        return kSPBadParameterError;
    // Only placed and raster art count as linked. Other art reports false even with force set. The
    // stale flag is cleared, so a second call without force reports false.
    bool linked = n->type == kArtTypePlaced || n->type == kArtTypeRaster;
    *updated = linked && (n->staleLink || force);
    if (linked)
        n->staleLink = false;
    return kNoErr;
}

AIErr arGetArtTransformBounds(AIArtHandle art, AIRealMatrix* transform, AIArtBoundsOptions options,
                              AIRealRect* bounds)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("GetArtTransformBounds", art, d, n))
        return e;
    if (!bounds)
        return kSPBadParameterError;
    // tree.bounds reports through any whether it found any art, but the flag is not used here and
    // the rect is returned as given.
    bool any = false;
    *bounds = d->tree.bounds(art, transform, options, any);
    return kNoErr;
}

AIErr arSetArtBounds(AIArtHandle art)
{
    HostDocument* d;
    ArtNode* n;
    // Only checks the handle and returns findArt's result; nothing about the art changes.
    return findArt("SetArtBounds", art, d, n);
}

}  // namespace

// The art's dictionary, made on first request; one new reference for the caller.
AIErr arGetDictionary(AIArtHandle art, AIDictionaryRef* dictionary)
{
    if (dictionary)
        *dictionary = nullptr;
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("Art GetDictionary", art, d, n))
        return e;
    if (!dictionary)
        return kSPBadParameterError;
    // The dictionary is kept in the Host's data store, keyed by current document and art. The
    // addRef gives the caller the reference it must later release.
    Host* host = Host::current();
    *dictionary = host->data().artDictionary(host->currentDocument(), art);
    host->data().addRef(*dictionary);
    return *dictionary ? kNoErr : kSPBadParameterError;
}

// Fills the shared AIArtSuite table; it must run before plug-ins can reach any of these functions.
void installArtSuite()
{
    AIArtSuite& s = suiteTable<AIArtSuite>();
    s.NewArt = arNewArt;
    s.GetDictionary = arGetDictionary;
    s.DisposeArt = arDisposeArt;
    s.ReorderArt = arReorderArt;
    s.DuplicateArt = arDuplicateArt;
    s.GetArtParent = arGetArtParent;
    s.GetArtFirstChild = arGetArtFirstChild;
    s.GetArtLastChild = arGetArtLastChild;
    s.GetArtSibling = arGetArtSibling;
    s.GetArtPriorSibling = arGetArtPriorSibling;
    s.GetArtType = arGetArtType;
    s.GetArtUserAttr = arGetArtUserAttr;
    s.SetArtUserAttr = arSetArtUserAttr;
    s.GetLayerOfArt = arGetLayerOfArt;
    s.GetFirstArtOfLayer = arGetFirstArtOfLayer;
    s.IsArtLayerGroup = arIsArtLayerGroup;
    s.ValidArt = arValidArt;
    s.SetInsertionPoint = arSetInsertionPoint;
    s.IsArtStyledArt = arIsArtStyledArt;
    s.ArtHasFill = arArtHasFill;
    s.ArtHasStroke = arArtHasStroke;
    s.GetArtCenterPointVisible = arGetArtCenterPointVisible;
    s.SetArtCenterPointVisible = arSetArtCenterPointVisible;
    s.UpdateArtworkLink = arUpdateArtworkLink;
    s.GetArtTransformBounds = arGetArtTransformBounds;
    s.SetArtBounds = arSetArtBounds;
}

}  // namespace host
