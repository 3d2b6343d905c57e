#include "framework/core/art/IntArtBeneath.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/core/art/IntArtData.h"
#include "framework/core/art/IntLayerData.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AILayerSuite.h"
#include "platform/sdk/AIMaskSuite.h"
#include "platform/sdk/AIMatchingArtSuite.h"
#include "platform/sdk/AIMdMemorySuite.h"
#include "platform/sdk/AIPatternSuite.h"
#include "platform/sdk/AIPluginGroupSuite.h"
#include "platform/sdk/AISymbolSuite.h"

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

// Made with its first record and deleted with its last, like the registries: an object that
// outlives everything else (a plug-in's global, destroyed at exit or as its module unloads) still
// finds it, and nothing is left once every object is gone. A plain pointer has no destructor that
// could run before such an object's.
RecordIndex* recordIndex = nullptr;

// Where document's record is or would go; the index must exist.
inline RecordIndex::iterator indexAt(AIDocumentHandle document)
{
    return std::lower_bound(recordIndex->begin(), recordIndex->end(), document,
                            [](RecordIndex::value_type const& r, AIDocumentHandle d) { return r.first < d; });
}

// The record of document in the index, or null.
__IntArtDocument* indexed(AIDocumentHandle document)
{
    if (!recordIndex)
        return nullptr;
    auto at = indexAt(document);
    return at != recordIndex->end() && at->first == document ? at->second : nullptr;
}

// Takes record off the index if it is there; the last one takes the index along.
void leaveIndex(__IntArtDocument* record)
{
    if (!recordIndex)
        return;
    auto at = indexAt(record->document);
    if (at == recordIndex->end() || at->second != record)
        return;
    recordIndex->erase(at);
    if (recordIndex->empty()) {
        delete recordIndex;
        recordIndex = nullptr;
    }
}

// Objects left undecided as they were reached, counted: while none is new and the current document
// is the one every undecided object was last asked in, there is nothing to ask.
std::uint64_t undecidedReached = 0;
struct LastAsk {
    AIDocumentHandle document;
    std::uint64_t reached;
} lastAsk = {nullptr, 0};
std::uint64_t undecidedWalks = 0;

// The framework's own openings under way, and the documents whose opening notices came meanwhile:
// an opening is walked once, by its notice or as the framework's call returns. The host never
// hands a closed document's handle out again.
int openingsUnderWay = 0;
std::vector<AIDocumentHandle> noticedUnderWay;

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
    if (document)
        retireDocument(indexed(document));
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
    if (__IntArtDocument* record = indexed(document))
        return record;
    if (!recordIndex)
        recordIndex = new RecordIndex;
    __IntArtDocument* record = new __IntArtDocument{document, 0};
    recordIndex->insert(indexAt(document), {document, record});
    return record;
}

void __IntArtBeneath::__holdDocument(__IntArtDocument* record) { ++record->holders; }

void __IntArtBeneath::__releaseDocument(__IntArtDocument* record)
{
    if (--record->holders > 0)
        return;
    leaveIndex(record);
    delete record;
}

std::uint64_t __IntArtBeneath::__undecidedWalks() { return undecidedWalks; }

bool __IntArtBeneath::__reached(nuv::plugin::Art* impl, AIDocumentHandle* holder)
{
    if (!impl || !impl->__validFlag())
        return true;
    AIArtSuite* s = nuv::plugin::acquireSuite<AIArtSuite>();
    AIDocumentHandle current = s && s->ValidArt ? nuv::plugin::IllustratorDictionary::__currentDocument() : nullptr;
    AIDocumentHandle placed = impl->__document();
    if (current && placed != current) {
        // Asked again at each reach: the user may have drawn at its value since.
        bool held = s->ValidArt(impl->artHandle(), true);
        if (!placed) {
            if (held)
                impl->__placeIn(current);
            else
                impl->__setNotIn(current);
        } else if (held) {
            // Another document's object, while the current one holds art at its value: that art
            // was freed behind the framework.
            __end(impl);
            if (holder)
                *holder = current;
            return false;
        }
    }
    if (!impl->__documentRecord())
        ++undecidedReached;
    return true;
}

bool __IntArtBeneath::__joins(nuv::plugin::Art* registered, AIDocumentHandle& holder)
{
    if (!holder)
        return __reached(registered, &holder);
    AIDocumentHandle placed = registered->__document();
    if (!placed)
        registered->__placeIn(holder);
    else if (placed != holder) {
        __end(registered);
        return false;
    }
    return true;
}

void __IntArtBeneath::__end(nuv::plugin::Art* impl)
{
    impl->__invalidate();
    ArtRegistry::Entry* e = ArtRegistry::entry(impl->artHandle());
    if (e && e->first && e->first->impl == impl)
        ArtRegistry::retire(impl->artHandle());
    impl->__placeIn(nullptr);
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
    ++undecidedWalks;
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
    if (!recordIndex)
        return;
    AIDocumentHandle current = nuv::plugin::IllustratorDictionary::__currentDocument();
    if (recordIndex->size() == 1 && recordIndex->front().first == current)
        return;
    std::vector<AIDocumentHandle> listed;
    if (!nuv::plugin::IllustratorDictionary::__openDocuments(listed))
        return;
    if (current)
        listed.push_back(current);
    RecordIndex const& open = *recordIndex;
    std::vector<bool> seen(open.size(), false);
    for (AIDocumentHandle d : listed) {
        auto at = indexAt(d);
        if (at != open.end() && at->first == d)
            seen[(size_t)(at - open.begin())] = true;
    }
    std::vector<__IntArtDocument*> gone;
    for (size_t i = 0; i < open.size(); ++i)
        if (!seen[i])
            gone.push_back(open[i].second);
    // Off the index first: an object that is no registry's and still holds its record is not
    // looked for again.
    for (__IntArtDocument* record : gone)
        leaveIndex(record);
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

void __IntArtBeneath::__documentOpened()
{
    AIDocumentHandle current = nuv::plugin::IllustratorDictionary::__currentDocument();
    if (!current)
        return;
    if (openingsUnderWay)
        noticedUnderWay.push_back(current);
    if (!holdsAny())
        return;
    __IntArtBeneath stale;
    AIArtSuite* s = nuv::plugin::acquireSuite<AIArtSuite>();
    AILayerSuite* layers = nuv::plugin::acquireSuite<AILayerSuite>();
    if (s && s->GetFirstArtOfLayer && layers && layers->GetFirstLayer && layers->GetNextLayer) {
        AILayerHandle layer = nullptr;
        for (AIErr err = layers->GetFirstLayer(&layer); !err && layer; err = layers->GetNextLayer(layer, &layer)) {
            AIArtHandle group = nullptr;
            if (!s->GetFirstArtOfLayer(layer, &group))
                stale.gather(group, true);
        }
    }
    // Definitions are outside the layers.
    AISymbolSuite* symbols = nuv::plugin::acquireSuite<AISymbolSuite>();
    ASInt32 count = 0;
    if (symbols && symbols->CountSymbolPatterns && symbols->GetNthSymbolPattern && symbols->GetSymbolPatternArt &&
        !symbols->CountSymbolPatterns(&count, true)) {
        for (ASInt32 n = 0; n < count; ++n) {
            AIPatternHandle symbol = nullptr;
            AIArtHandle definition = nullptr;
            if (!symbols->GetNthSymbolPattern(n, &symbol, true) && !symbols->GetSymbolPatternArt(symbol, &definition))
                stale.gather(definition, true);
        }
    }
    AIPatternSuite* patterns = nuv::plugin::acquireSuite<AIPatternSuite>();
    count = 0;
    if (patterns && patterns->CountPatterns && patterns->GetNthPattern && patterns->GetPattern &&
        !patterns->CountPatterns(&count)) {
        for (ASInt32 n = 0; n < count; ++n) {
            AIPatternHandle pattern = nullptr;
            AIArtHandle art = nullptr;
            if (!patterns->GetNthPattern(n, &pattern) && !patterns->GetPattern(pattern, &art))
                stale.gather(art, true);
        }
    }
    stale.retire();
}

__IntArtBeneath::Opening::Opening()
{
    ++openingsUnderWay;
    // Which documents are open already: opening one of them makes it current, and its art is
    // not new. Nothing held before the call and no notice: no handler ran, nothing can be stale.
    _known = holdsAny() && nuv::plugin::IllustratorDictionary::__openDocuments(_open);
}

__IntArtBeneath::Opening::~Opening()
{
    if (--openingsUnderWay == 0)
        noticedUnderWay.clear();
}

void __IntArtBeneath::Opening::opened(AIDocumentHandle document)
{
    if (!_known || !document || std::find(_open.begin(), _open.end(), document) != _open.end() ||
        std::find(noticedUnderWay.begin(), noticedUnderWay.end(), document) != noticedUnderWay.end())
        return;
    if (nuv::plugin::IllustratorDictionary::__currentDocument() == document)
        __documentOpened();
}

}  // namespace core
}  // namespace nuv
