// "AI Layer Suite" over the current document's layer list, as far as art placement asks.
#include <string>

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AILayerSuite.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");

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
    if (!layer || index < 0 || (size_t)index >= d->layers.count())
        return kSPBadParameterError;
    *layer = d->layers.nth((size_t)index);
    return kNoErr;
}

AIErr lyGetLayerEditable(AILayerHandle layer, ASBoolean* editable)
{
    HostDocument* d = HostDocument::called("GetLayerEditable");
    if (!d)
        return kNoDocumentErr;
    if (!editable || !d->layers.contains(layer))
        return kSPBadParameterError;
    *editable = layer->editable;
    return kNoErr;
}

AIErr lyGetLayerVisible(AILayerHandle layer, ASBoolean* visible)
{
    HostDocument* d = HostDocument::called("GetLayerVisible");
    if (!d)
        return kNoDocumentErr;
    if (!visible || !d->layers.contains(layer))
        return kSPBadParameterError;
    *visible = layer->visible;
    return kNoErr;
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
    *layer = d->layers.insert("Layer " + std::to_string(d->layers.count() + 1), prep, paintOrder);
    return *layer ? kNoErr : kSPBadParameterError;
}

}  // namespace

void installLayerSuite()
{
    AILayerSuite& s = suiteTable<AILayerSuite>();
    s.CountLayers = lyCountLayers;
    s.GetNthLayer = lyGetNthLayer;
    s.GetLayerEditable = lyGetLayerEditable;
    s.GetLayerVisible = lyGetLayerVisible;
    s.InsertLayer = lyInsertLayer;
}

}  // namespace host
