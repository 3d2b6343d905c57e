// "AI Layer Suite" over the current document's layer list.
#include <string>

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AILayerSuite.h"

namespace host {

namespace {

// kNoLayerErr is for a valid call that finds no layer. A bad handle or pointer gets
// kSPBadParameterError instead.
const AIErr kNoDocumentErr = nuvFourCC("DOC?");
const AIErr kNoLayerErr = nuvFourCC("LYR?");

// The current document when layer is one of its layers; counts the call.
AIErr find(const char* function, AILayerHandle layer, HostDocument*& d)
{
    // Each entry point passes its own name, so the count made here is kept per function.
    d = HostDocument::called(function);
    if (!d)
        return kNoDocumentErr;
    // The membership test rejects a handle from another document, or one no longer in the list,
    // before any of its fields is read.
    return d->layers.contains(layer) ? kNoErr : kSPBadParameterError;
}

// Checks run in this order: document, then layer, then out pointer. A bad layer with a null out
// pointer reports the layer error. value is a plain function pointer, which a lambda without
// captures converts to.
template <typename T>
AIErr get(const char* function, AILayerHandle layer, T* out, T value(AILayerHandle))
{
    HostDocument* d;
    if (AIErr e = find(function, layer, d))
        return e;
    if (!out)
        return kSPBadParameterError;
    *out = value(layer);
    return kNoErr;
}

// out must be non-null. Its only caller, navigate, checks that first.
AIErr answer(AILayerHandle found, AILayerHandle* out)
{
    *out = found;
    return kNoErr;
}

// A document with no current layer answers null with kNoLayerErr, not kNoErr.
AIErr lyGetCurrentLayer(AILayerHandle* layer)
{
    if (layer)
        *layer = nullptr;
    HostDocument* d = HostDocument::called("GetCurrentLayer");
    if (!d)
        return kNoDocumentErr;
    if (!layer)
        return kSPBadParameterError;
    *layer = d->layers.current();
    return *layer ? kNoErr : kNoLayerErr;
}

AIErr lySetCurrentLayer(AILayerHandle layer)
{
    HostDocument* d;
    if (AIErr e = find("SetCurrentLayer", layer, d))
        return e;
    d->layers.setCurrent(layer);
    return kNoErr;
}

AIErr lyCountLayers(ASInt32* count)
{
    HostDocument* d = HostDocument::called("CountLayers");
    if (!d)
        return kNoDocumentErr;
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt32)d->layers.count();
    return kNoErr;
}

AIErr lyGetNthLayer(ASInt32 index, AILayerHandle* layer)
{
    if (layer)
        *layer = nullptr;
    HostDocument* d = HostDocument::called("GetNthLayer");
    if (!d)
        return kNoDocumentErr;
    // index < 0 is tested before the size_t casts, so -1 can't wrap to a huge value. With 3
    // layers, index 3 fails and index 2 returns nth(2).
    if (!layer || index < 0 || (size_t)index >= d->layers.count())
        return kSPBadParameterError;
    *layer = d->layers.nth((size_t)index);
    return kNoErr;
}

AIErr lyGetFirstLayer(AILayerHandle* layer)
{
    if (layer)
        *layer = nullptr;
    HostDocument* d = HostDocument::called("GetFirstLayer");
    if (!d)
        return kNoDocumentErr;
    if (!layer)
        return kSPBadParameterError;
    *layer = d->layers.nth(0);
    // When nth(0) yields null, as for a document whose list is empty, the call answers
    // kNoLayerErr.
    return *layer ? kNoErr : kNoLayerErr;
}

AIErr lyInsertLayer(AILayerHandle prep, ASInt16 paintOrder, AILayerHandle* layer)
{
    if (layer)
        *layer = nullptr;
    HostDocument* d = HostDocument::called("InsertLayer");
    if (!d)
        return kNoDocumentErr;
    if (!layer)
        return kSPBadParameterError;
    *layer = d->layers.insert(d->layers.nextName(), prep, paintOrder);
    return *layer ? kNoErr : kSPBadParameterError;
}

AIErr lyDeleteLayer(AILayerHandle layer)
{
    HostDocument* d;
    if (AIErr e = find("DeleteLayer", layer, d))
        return e;
    // Deletion goes through the document rather than the layer list, so the document can update
    // its other state along with the list.
    d->deleteLayer(layer);
    return kNoErr;
}

AIErr lyGetLayerByTitle(AILayerHandle* layer, AIUnicodeStringRef title)
{
    if (layer)
        *layer = nullptr;
    HostDocument* d = HostDocument::called("GetLayerByTitle");
    if (!d)
        return kNoDocumentErr;
    std::string text;
    // An unreadable title string and a null out pointer share kSPBadParameterError. A title that
    // matches no layer gives null with kNoLayerErr.
    if (!layer || !readHostString(title, text))
        return kSPBadParameterError;
    *layer = d->layers.byTitle(text);
    return *layer ? kNoErr : kNoLayerErr;
}

AIErr lyGetLayerTitle(AILayerHandle layer, AIUnicodeStringRef* title)
{
    HostDocument* d;
    if (AIErr e = find("GetLayerTitle", layer, d))
        return e;
    if (!title)
        return kSPBadParameterError;
    // The result of makeHostString is passed back unchanged, including its error.
    return makeHostString(layer->name, title);
}

AIErr lySetLayerTitle(AILayerHandle layer, AIUnicodeStringRef title)
{
    HostDocument* d;
    if (AIErr e = find("SetLayerTitle", layer, d))
        return e;
    std::string text;
    if (!readHostString(title, text))
        return kSPBadParameterError;
    layer->name = text;
    return kNoErr;
}

// A locked layer is one whose editable flag is off. The host changes nothing else by it: the lock
// bit of its group art is the art's own (HostEvents.md).
AIErr lyGetLayerEditable(AILayerHandle layer, ASBoolean* editable)
{
    return get<ASBoolean>("GetLayerEditable", layer, editable, [](AILayerHandle l) -> ASBoolean { return l->editable; });
}

AIErr lySetLayerEditable(AILayerHandle layer, ASBoolean editable)
{
    HostDocument* d;
    if (AIErr e = find("SetLayerEditable", layer, d))
        return e;
    // Comparing with != 0 stores true for any non-zero ASBoolean, not only 1.
    layer->editable = editable != 0;
    return kNoErr;
}

AIErr lyGetLayerVisible(AILayerHandle layer, ASBoolean* visible)
{
    return get<ASBoolean>("GetLayerVisible", layer, visible, [](AILayerHandle l) -> ASBoolean { return l->visible; });
}

AIErr lySetLayerVisible(AILayerHandle layer, ASBoolean visible)
{
    HostDocument* d;
    if (AIErr e = find("SetLayerVisible", layer, d))
        return e;
    layer->visible = visible != 0;
    return kNoErr;
}

AIErr lyLayerHasArt(AILayerHandle layer, ASBoolean* has)
{
    HostDocument* d;
    if (AIErr e = find("LayerHasArt", layer, d))
        return e;
    if (!has)
        return kSPBadParameterError;
    *has = d->layers.hasArt(layer);
    return kNoErr;
}

AIErr lyLayerHasSelectedArt(AILayerHandle layer, ASBoolean* has)
{
    HostDocument* d;
    if (AIErr e = find("LayerHasSelectedArt", layer, d))
        return e;
    if (!has)
        return kSPBadParameterError;
    *has = d->layers.hasSelectedArt(layer);
    return kNoErr;
}

AIErr lyDeselectArtOnLayer(AILayerHandle layer)
{
    HostDocument* d;
    if (AIErr e = find("DeselectArtOnLayer", layer, d))
        return e;
    // Clears both selection bits on each handle from ownArt. A handle the tree doesn't know is
    // skipped.
    for (AIArtHandle a : d->layers.ownArt(layer))
        if (ArtNode* n = d->tree.node(a))
            n->attributes &= ~(kArtAttrSelected | kArtAttrFullySelected);
    // Appended on every successful call, even when nothing was selected, so repeated calls leave
    // repeated entries.
    d->layers.deselections.push_back(layer);
    return kNoErr;
}

AIErr lyGetLayerColor(AILayerHandle layer, AIRGBColor* color)
{
    return get<AIRGBColor>("GetLayerColor", layer, color, [](AILayerHandle l) { return l->color; });
}

AIErr lySetLayerColor(AILayerHandle layer, AIRGBColor color)
{
    HostDocument* d;
    if (AIErr e = find("SetLayerColor", layer, d))
        return e;
    layer->color = color;
    return kNoErr;
}

// Navigation: a layer of the document, answered null (no error) at the ends.
AIErr navigate(const char* function, AILayerHandle layer, AILayerHandle* out,
               AILayerHandle (*step)(HostDocument&, AILayerHandle))
{
    // The out handle is cleared before the layer is validated, so every failure leaves it null.
    if (out)
        *out = nullptr;
    HostDocument* d;
    if (AIErr e = find(function, layer, d))
        return e;
    if (!out)
        return kSPBadParameterError;
    return answer(step(*d, layer), out);
}

AIErr lyGetLayerParent(AILayerHandle layer, AILayerHandle* parent)
{
    // Returns the stored parent field directly; the layer list is not consulted.
    return navigate("GetLayerParent", layer, parent, [](HostDocument&, AILayerHandle l) { return l->parent; });
}

AIErr lyGetLayerFirstChild(AILayerHandle layer, AILayerHandle* child)
{
    return navigate("GetLayerFirstChild", layer, child,
                    [](HostDocument& d, AILayerHandle l) { return d.layers.firstChild(l); });
}

AIErr lyGetNextLayer(AILayerHandle layer, AILayerHandle* next)
{
    return navigate("GetNextLayer", layer, next, [](HostDocument& d, AILayerHandle l) { return d.layers.next(l); });
}

AIErr lyGetPrevLayer(AILayerHandle layer, AILayerHandle* prev)
{
    return navigate("GetPrevLayer", layer, prev,
                    [](HostDocument& d, AILayerHandle l) { return d.layers.previous(l); });
}

AIErr lyGetNextPreorderLayer(AILayerHandle layer, AILayerHandle* next)
{
    return navigate("GetNextPreorderLayer", layer, next,
                    [](HostDocument& d, AILayerHandle l) { return d.layers.nextPreorder(l); });
}

AIErr lyGetLayerPreview(AILayerHandle layer, ASBoolean* on)
{
    return get<ASBoolean>("GetLayerPreview", layer, on, [](AILayerHandle l) -> ASBoolean { return l->preview; });
}

AIErr lySetLayerPreview(AILayerHandle layer, ASBoolean on)
{
    HostDocument* d;
    if (AIErr e = find("SetLayerPreview", layer, d))
        return e;
    layer->preview = on != 0;
    return kNoErr;
}

AIErr lyGetLayerPrinted(AILayerHandle layer, ASBoolean* on)
{
    return get<ASBoolean>("GetLayerPrinted", layer, on, [](AILayerHandle l) -> ASBoolean { return l->printed; });
}

AIErr lySetLayerPrinted(AILayerHandle layer, ASBoolean on)
{
    HostDocument* d;
    if (AIErr e = find("SetLayerPrinted", layer, d))
        return e;
    layer->printed = on != 0;
    return kNoErr;
}

AIErr lyGetLayerDimPlacedImages(AILayerHandle layer, ASBoolean* on)
{
    return get<ASBoolean>("GetLayerDimPlacedImages", layer, on,
                          [](AILayerHandle l) -> ASBoolean { return l->dimPlacedImages; });
}

AIErr lySetLayerDimPlacedImages(AILayerHandle layer, ASBoolean on)
{
    HostDocument* d;
    if (AIErr e = find("SetLayerDimPlacedImages", layer, d))
        return e;
    layer->dimPlacedImages = on != 0;
    return kNoErr;
}

AIErr lyChangeLayerToGroup(AILayerHandle layer, AIArtHandle* group)
{
    if (group)
        *group = nullptr;
    HostDocument* d;
    if (AIErr e = find("ChangeLayerToGroup", layer, d))
        return e;
    // The group is read before changeToGroup runs, so the answer is the layer's group from before
    // the change. Unlike the getters, a null group pointer is accepted here.
    AIArtHandle art = layer->group;
    if (!d->layers.changeToGroup(layer))
        return kSPBadParameterError;
    if (group)
        *group = art;
    return kNoErr;
}

}  // namespace

void installLayerSuite()
{
    // Fills the shared AILayerSuite table that suiteTable returns. Entries are set by field name,
    // so the order of assignment doesn't matter.
    AILayerSuite& s = suiteTable<AILayerSuite>();
    s.GetCurrentLayer = lyGetCurrentLayer;
    s.CountLayers = lyCountLayers;
    s.GetNthLayer = lyGetNthLayer;
    s.GetLayerEditable = lyGetLayerEditable;
    s.GetLayerVisible = lyGetLayerVisible;
    s.InsertLayer = lyInsertLayer;
    s.GetFirstLayer = lyGetFirstLayer;
    s.SetCurrentLayer = lySetCurrentLayer;
    s.DeleteLayer = lyDeleteLayer;
    s.GetLayerByTitle = lyGetLayerByTitle;
    s.GetLayerTitle = lyGetLayerTitle;
    s.SetLayerTitle = lySetLayerTitle;
    s.SetLayerEditable = lySetLayerEditable;
    s.SetLayerVisible = lySetLayerVisible;
    s.LayerHasArt = lyLayerHasArt;
    s.LayerHasSelectedArt = lyLayerHasSelectedArt;
    s.DeselectArtOnLayer = lyDeselectArtOnLayer;
    s.GetLayerColor = lyGetLayerColor;
    s.SetLayerColor = lySetLayerColor;
    s.GetLayerParent = lyGetLayerParent;
    s.GetLayerFirstChild = lyGetLayerFirstChild;
    s.GetNextLayer = lyGetNextLayer;
    s.GetPrevLayer = lyGetPrevLayer;
    s.GetNextPreorderLayer = lyGetNextPreorderLayer;
    s.GetLayerPreview = lyGetLayerPreview;
    s.SetLayerPreview = lySetLayerPreview;
    s.GetLayerPrinted = lyGetLayerPrinted;
    s.SetLayerPrinted = lySetLayerPrinted;
    s.GetLayerDimPlacedImages = lyGetLayerDimPlacedImages;
    s.SetLayerDimPlacedImages = lySetLayerDimPlacedImages;
    s.ChangeLayerToGroup = lyChangeLayerToGroup;
}

}  // namespace host
