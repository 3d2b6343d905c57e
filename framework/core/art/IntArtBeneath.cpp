#include "framework/core/art/IntArtBeneath.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/core/art/IntArtData.h"
#include "framework/core/art/IntLayerData.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIMaskSuite.h"
#include "platform/sdk/AIMatchingArtSuite.h"
#include "platform/sdk/AIMdMemorySuite.h"
#include "platform/sdk/AIPatternSuite.h"
#include "platform/sdk/AIPluginGroupSuite.h"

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

// Calls f(impl, key) for each implementation the art registry holds under a key and, with
// offKey, f(impl, null) for each one already off its key, which may still answer as live (one an
// expand's result displaced from the value the host gave it).
template <typename F>
void eachArt(bool offKey, F f)
{
    if (ArtRegistry::__map)
        for (auto const& e : *ArtRegistry::__map)
            if (nuv::plugin::Art* impl = e.second && e.second->first ? e.second->first->impl : nullptr)
                f(impl, e.first);
    if (offKey && ArtRegistry::__retired)
        for (auto const& e : *ArtRegistry::__retired)
            if (nuv::plugin::Art* impl = e.first ? e.first->impl : nullptr)
                f(impl, static_cast<ArtObject*>(nullptr));
}

// The records of open documents that hold art of the framework's objects, sorted by document; the
// handle beside each record, so that a search reads one array.
typedef std::vector<std::pair<AIDocumentHandle, __IntArtDocument*>> RecordIndex;

inline RecordIndex& openRecords()
{
    static RecordIndex records;
    return records;
}

inline RecordIndex::iterator openRecordAt(AIDocumentHandle document)
{
    RecordIndex& open = openRecords();
    return std::lower_bound(open.begin(), open.end(), document,
                            [](RecordIndex::value_type const& r, AIDocumentHandle d) { return r.first < d; });
}

// Objects left undecided as they were reached, counted: while none is new and the current document
// is the one every undecided object was last asked in, there is nothing to ask.
std::uint64_t undecidedReached = 0;
struct LastAsk {
    AIDocumentHandle document;
    std::uint64_t reached;
} lastAsk = {nullptr, 0};

// The host tells whether the current document holds impl's art: a yes places the object there, a
// no is remembered so that the object is not asked again while that document is current.
void askHost(AIArtSuite* s, nuv::plugin::Art* impl, AIDocumentHandle current)
{
    if (impl->__notIn() == current)
        return;
    if (s->ValidArt(impl->artHandle(), true))
        impl->__placeIn(current);
    else
        impl->__setNotIn(current);
}

// Whether any art or layer object is registered: nothing can be stale without one.
bool holdsAny() { return ArtRegistry::__map || LayerRegistry::__map; }

// What the host keeps below art: its children, and a plug-in group's edit and result art.
std::vector<AIArtHandle> below(AIArtSuite* s, AIArtHandle art)
{
    std::vector<AIArtHandle> out;
    AIArtHandle child = nullptr;
    if (!s->GetArtFirstChild(art, &child)) {
        for (; child;) {
            out.push_back(child);
            AIArtHandle next = nullptr;
            if (s->GetArtSibling(child, &next))
                break;
            child = next;
        }
    }
    ASInt16 type = kArtTypeUnknown;
    AIPluginGroupSuite* g = nuv::plugin::acquireSuite<AIPluginGroupSuite>();
    if (g && s->GetArtType && !s->GetArtType(art, &type) && type == kArtTypePluginGroup) {
        AIArtHandle kept = nullptr;
        if (g->GetPluginArtEditArt && !g->GetPluginArtEditArt(art, &kept) && kept)
            out.push_back(kept);
        kept = nullptr;
        if (g->GetPluginArtResultArt && !g->GetPluginArtResultArt(art, &kept) && kept)
            out.push_back(kept);
    }
    return out;
}

// The art of a type in the current document's layers.
std::vector<AIArtHandle> documentArt(ASInt16 type)
{
    std::vector<AIArtHandle> out;
    AIMatchingArtSuite* s = nuv::plugin::acquireSuite<AIMatchingArtSuite>();
    AIMatchingArtSpec spec = {type, 0, 0};
    AIArtHandleArray matches = nullptr;
    ASInt32 count = 0;
    if (!s || !s->GetMatchingArt || s->GetMatchingArt(&spec, 1, &matches, &count))
        return out;
    for (ASInt32 k = 0; matches && k < count; ++k)
        out.push_back((*matches)[k]);
    AIMdMemorySuite* memory = nuv::plugin::acquireSuite<AIMdMemorySuite>();
    if (matches && memory && memory->MdMemoryDisposeHandle)
        memory->MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(matches));
    return out;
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
        for (AIArtHandle child : below(s, parent)) {
            __note(s, child);
            gatherMask(child);
            todo.push_back(child);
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

void __IntArtBeneath::gatherPattern(AIPatternHandle pattern)
{
    if (!pattern || !ArtRegistry::__map)
        return;
    // Its art, a symbol's definition or a pattern's, is its own and goes with it.
    AIPatternSuite* p = nuv::plugin::acquireSuite<AIPatternSuite>();
    AIArtHandle definition = nullptr;
    if (p && p->GetPattern && !p->GetPattern(pattern, &definition))
        gather(definition, true);
    AISymbolSuite* s = nuv::plugin::acquireSuite<AISymbolSuite>();
    if (!s || !s->GetSymbolPatternOfSymbolArt)
        return;
    // A symbol's instances with their masks: the document's, and registered ones wherever they are.
    std::vector<AIArtHandle> instances = documentArt(kArtTypeSymbol);
    eachArt(false, [&instances](nuv::plugin::Art* impl, ArtObject* key) {
        if (impl->__validFlag())
            instances.push_back(key);
    });
    std::sort(instances.begin(), instances.end());
    instances.erase(std::unique(instances.begin(), instances.end()), instances.end());
    for (AIArtHandle a : instances) {
        AIPatternHandle of = nullptr;
        if (!s->GetSymbolPatternOfSymbolArt(a, &of) && of == pattern)
            gather(a, true);
    }
}

void __IntArtBeneath::retire()
{
    retireAll<ArtRegistry>(_art);
    retireAll<LayerRegistry>(_layers);
}

void __IntArtBeneath::retireDocument(AIDocumentHandle document)
{
    auto at = openRecordAt(document);
    if (document && at != openRecords().end() && at->first == document)
        retireDocument(at->second);
}

void __IntArtBeneath::retireDocument(__IntArtDocument* record)
{
    if (!record)
        return;
    // Held here while its objects let go of it.
    __holdDocument(record);
    std::vector<nuv::plugin::Art*> ended;
    std::vector<ArtObject*> keys;
    eachArt(true, [record, &ended, &keys](nuv::plugin::Art* impl, ArtObject* key) {
        if (impl->__documentRecord() != record)
            return;
        ended.push_back(impl);
        if (key)
            keys.push_back(key);
        else
            impl->__invalidate();
    });
    retireAll<ArtRegistry>(keys);
    for (nuv::plugin::Art* impl : ended)
        impl->__placeIn(nullptr);
    __releaseDocument(record);
}

__IntArtDocument* __IntArtBeneath::__openRecord(AIDocumentHandle document)
{
    auto at = openRecordAt(document);
    if (at != openRecords().end() && at->first == document)
        return at->second;
    __IntArtDocument* record = new __IntArtDocument{document, 0, false};
    openRecords().insert(at, {document, record});
    return record;
}

void __IntArtBeneath::__holdDocument(__IntArtDocument* record) { ++record->holders; }

void __IntArtBeneath::__releaseDocument(__IntArtDocument* record)
{
    if (--record->holders > 0)
        return;
    if (!record->closed) {
        auto at = openRecordAt(record->document);
        if (at != openRecords().end() && at->second == record)
            openRecords().erase(at);
    }
    delete record;
}

void __IntArtBeneath::__placeReached(nuv::plugin::Art* impl)
{
    if (!impl || !impl->__validFlag() || impl->__documentRecord())
        return;
    AIArtSuite* s = nuv::plugin::acquireSuite<AIArtSuite>();
    AIDocumentHandle current = s && s->ValidArt ? nuv::plugin::IllustratorDictionary::__currentDocument() : nullptr;
    if (current)
        askHost(s, impl, current);
    if (!impl->__documentRecord())
        ++undecidedReached;
}

void __IntArtBeneath::__placeInCurrentDocument(AIDocumentHandle closing)
{
    if (!undecidedReached || !ArtRegistry::__map)
        return;
    AIArtSuite* s = nuv::plugin::acquireSuite<AIArtSuite>();
    AIDocumentHandle current = nuv::plugin::IllustratorDictionary::__currentDocument();
    if (!s || !s->ValidArt || !current || (closing && current != closing))
        return;
    if (lastAsk.document == current && lastAsk.reached == undecidedReached)
        return;
    // Every live object counts, those an expand's result displaced from their key included.
    std::vector<nuv::plugin::Art*> undecided;
    eachArt(true, [&undecided](nuv::plugin::Art* impl, ArtObject*) {
        if (impl->__validFlag() && !impl->__documentRecord())
            undecided.push_back(impl);
    });
    for (nuv::plugin::Art* impl : undecided)
        askHost(s, impl, current);
    lastAsk = {current, undecidedReached};
}

void __IntArtBeneath::__documentsGone()
{
    RecordIndex& open = openRecords();
    if (open.empty())
        return;
    AIDocumentHandle current = nuv::plugin::IllustratorDictionary::__currentDocument();
    if (open.size() == 1 && open.front().first == current)
        return;
    std::vector<AIDocumentHandle> listed;
    if (!nuv::plugin::IllustratorDictionary::__openDocuments(listed))
        return;
    if (current)
        listed.push_back(current);
    std::vector<bool> seen(open.size(), false);
    for (AIDocumentHandle d : listed) {
        auto at = openRecordAt(d);
        if (at != open.end() && at->first == d)
            seen[(size_t)(at - open.begin())] = true;
    }
    std::vector<__IntArtDocument*> gone;
    for (size_t i = 0; i < open.size(); ++i)
        if (!seen[i])
            gone.push_back(open[i].second);
    // Off the index first: a later document at the same handle starts a record of its own.
    for (__IntArtDocument* record : gone) {
        open.erase(openRecordAt(record->document));
        record->closed = true;
    }
    for (__IntArtDocument* record : gone)
        retireDocument(record);
}

void __IntArtBeneath::__madeNew(ArtObject* art)
{
    if (!art || !holdsAny())
        return;
    __IntArtBeneath stale;
    stale.gather(art, true);
    stale.retire();
}

void __IntArtBeneath::__madeNewMask(ArtObject* art)
{
    if (!art || !holdsAny())
        return;
    __IntArtBeneath stale;
    stale.gatherMask(art);
    stale.retire();
}

void __IntArtBeneath::__madeNewDefinition(AIPatternHandle pattern)
{
    if (!pattern || !holdsAny())
        return;
    AIPatternSuite* p = nuv::plugin::acquireSuite<AIPatternSuite>();
    AIArtHandle definition = nullptr;
    if (p && p->GetPattern && !p->GetPattern(pattern, &definition))
        __madeNew(definition);
}

void __IntArtBeneath::__madeNewLayer(AILayerHandle layer)
{
    if (!layer || !holdsAny())
        return;
    AIArtSuite* s = nuv::plugin::acquireSuite<AIArtSuite>();
    AIArtHandle group = nullptr;
    if (s && s->GetFirstArtOfLayer && !s->GetFirstArtOfLayer(layer, &group))
        __madeNew(group);
}

}  // namespace core
}  // namespace nuv
