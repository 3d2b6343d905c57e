#include "framework/core/art/IntArtBeneath.h"

#include "framework/core/art/IntArtData.h"
#include "framework/core/art/IntLayerData.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIMaskSuite.h"

namespace nuv {
namespace core {

namespace {

typedef __IntArtData::Registry ArtRegistry;
typedef __IntLayerData::Registry LayerRegistry;

// Each key's object answers as disposed, and the key is free; the keys are used up.
template <typename Registry, typename K>
void retireAll(std::vector<K>& keys)
{
    for (K const& key : keys) {
        typename Registry::Entry* e = Registry::entry(key);
        if (!e)
            continue;
        if (e->first && e->first->impl)
            e->first->impl->__invalidate();
        Registry::retire(key);
    }
    keys.clear();
}

}  // namespace

void __IntArtBeneath::__note(AIArtSuite* s, ArtObject* art)
{
    ArtRegistry::Entry* e = ArtRegistry::entry(art);
    if (e && e->first && e->first->impl)
        _art.push_back(art);
    ASBoolean layerGroup = false;
    AILayerHandle layer = nullptr;
    if (LayerRegistry::__map && s->IsArtLayerGroup && s->GetLayerOfArt && !s->IsArtLayerGroup(art, &layerGroup) && layerGroup &&
        !s->GetLayerOfArt(art, &layer) && LayerRegistry::entry(layer))
        _layers.push_back(layer);
}

void __IntArtBeneath::gather(ArtObject* root, bool withRoot)
{
    if (!root || (!ArtRegistry::__map && !LayerRegistry::__map))
        return;
    AIArtSuite* s = nuv::plugin::acquireSuite<AIArtSuite>();
    if (!s || !s->GetArtFirstChild || !s->GetArtSibling)
        return;
    if (withRoot)
        __note(s, root);
    gatherMask(root);
    std::vector<ArtObject*> todo{root};
    while (!todo.empty()) {
        ArtObject* parent = todo.back();
        todo.pop_back();
        AIArtHandle child = nullptr;
        if (s->GetArtFirstChild(parent, &child))
            continue;
        for (; child; ) {
            __note(s, child);
            gatherMask(child);
            todo.push_back(child);
            AIArtHandle next = nullptr;
            if (s->GetArtSibling(child, &next))
                break;
            child = next;
        }
    }
}

void __IntArtBeneath::gatherMask(ArtObject* art)
{
    if (!art || (!ArtRegistry::__map && !LayerRegistry::__map))
        return;
    AIMaskSuite* m = nuv::plugin::acquireSuite<AIMaskSuite>();
    AIMaskRef mask = nullptr;
    if (!m || !m->GetMask || !m->GetArt || m->GetMask(art, &mask) || !mask)
        return;
    AIArtHandle maskArt = m->GetArt(mask);
    if (m->Release)
        m->Release(mask);
    gather(maskArt, true);
}

void __IntArtBeneath::gatherSymbol(AIPatternHandle symbol)
{
    if (!symbol || !ArtRegistry::__map)
        return;
    AISymbolSuite* s = nuv::plugin::acquireSuite<AISymbolSuite>();
    if (!s)
        return;
    AIArtHandle definition = nullptr;
    if (s->GetSymbolPatternArt && !s->GetSymbolPatternArt(symbol, &definition))
        gather(definition, true);
    if (!s->GetSymbolPatternOfSymbolArt)
        return;
    for (auto const& e : *ArtRegistry::__map) {
        AIPatternHandle of = nullptr;
        nuv::plugin::Art* impl = e.second && e.second->first ? e.second->first->impl : nullptr;
        if (impl && impl->__validFlag() && !s->GetSymbolPatternOfSymbolArt(e.first, &of) && of == symbol)
            _art.push_back(e.first);
    }
}

void __IntArtBeneath::retire()
{
    retireAll<ArtRegistry>(_art);
    retireAll<LayerRegistry>(_layers);
}

}  // namespace core
}  // namespace nuv
