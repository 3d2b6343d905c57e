/*
 * Keeps one open document's state: resources (gradients, patterns, symbols, brush patterns) and
 * named colours in maps keyed by integer handle values, plus the art tree with its layers, masks,
 * text frames and grid defaults. Suite functions reach a model through called() or findArt, which
 * resolve the current host's document and count the call by name. Art disposed here goes through
 * disposeSubtree, which first drops every record kept under each freed handle and only then lets
 * the tree release it. copyArt copies the tree and each mask's art through copyTree, then copies
 * the text once over all copies made.
 */
#include "platform/host/HostDocument.h"

#include "platform/host/Host.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

AIErr makeHostString(const std::string& utf8, AIUnicodeStringRef* out)
{
    // The text is passed by pointer and byte length, so it need not be null-terminated.
    return suiteTable<AIUnicodeStringSuite>().Initialize(out, utf8.data(), utf8.size(), kAIUTF8CharacterEncoding);
}

bool readHostString(AIUnicodeStringRef s, std::string& utf8)
{
    if (!s)
        return false;
    AIUnicodeStringSuite& us = suiteTable<AIUnicodeStringSuite>();
    size_t n = 0;
    // The first call passes no buffer and zero capacity, only to learn the byte count n.
    if (us.GetBytes(s, kAIUTF8CharacterEncoding, nullptr, 0, &n) != kNoErr)
        return false;
    std::string out(n, '\0');
    // The fill is skipped for an empty string. n is then updated to the bytes written and used to
    // trim, and utf8 changes only on success, through the swap.
    if (n > 0 && us.GetBytes(s, kAIUTF8CharacterEncoding, &out[0], n, &n) != kNoErr)
        return false;
    out.resize(n);
    utf8.swap(out);
    return true;
}

namespace {

// key and handleOf turn handles into the integer map keys and back; the value is never
// dereferenced.
template <typename T>
std::uintptr_t key(T handle)
{
    return reinterpret_cast<std::uintptr_t>(handle);
}

template <typename T>
T handleOf(std::uintptr_t k)
{
    return reinterpret_cast<T>(k);
}

}  // namespace

// A new document has one layer, "Layer 1", which is its current layer.
HostDocument::HostDocument()
    : layers(tree), uids(tree),
      masks(tree, [this](AIArtHandle a) { disposeSubtree(a); }, [this](AIArtHandle a) { return copyArt(a); }),
      isolatedArt(nullptr),
      editingPattern(nullptr), editingSymbol(nullptr), _gradientNames(0)
{
    text.owner = this;
    // An art holds its mask's art, and an instance its symbol's definition.
    tree.setKeptFor([this](ArtNode const& n, std::vector<AIArtHandle>& out) {
        MaskTable::Mask* m = masks.mask(static_cast<AIMaskRef>(n.mask));
        if (m && m->art)
            out.push_back(m->art);
        // The 1u << SymbolResource mask makes a symbol field naming a resource of another kind
        // count as no definition.
        Resource* r = n.type == kArtTypeSymbol ? resource(n.symbol, 1u << SymbolResource) : nullptr;
        if (r && r->art)
            out.push_back(r->art);
    });
    // New paths: white fill, black 1-point stroke; new text: black fill, no stroke.
    initialPathStyle.fillPaint = true;
    // The fill gray stays 0 from value initialisation, which is white here; the stroke's gray of 1
    // is black, matching the gradient stops below.
    initialPathStyle.fill.color.kind = kColorTagGray;
    initialPathStyle.strokePaint = true;
    initialPathStyle.stroke.color.kind = kColorTagGray;
    initialPathStyle.stroke.color.c.g.gray = 1.0f;
    initialPathStyle.stroke.width = 1.0f;
    initialPathStyle.stroke.miterLimit = 4.0f;
    initialPathStyle.resolution = 800.0f;
    initialTextStyle = initialPathStyle;
    // Text starts from the path style, then takes the fill gray of 1 and drops the stroke.
    initialTextStyle.fill.color.c.g.gray = 1.0f;
    initialTextStyle.strokePaint = false;
    // With no layer before it, this one becomes the current layer.
    newLayer("Layer 1");
    views.open();
    grid.behindArt = true;
    grid.style = kAIGridStyleGraph;
    grid.spacing = AIGridSpacing{72.0f, 8};
    // 0x4000 of 0xFFFF is 25 % and 0xBFFF is 75 %, the grey levels the header gives.
    grid.darkColor = AIRGBColor{0x4000, 0x4000, 0x4000};
    grid.lightColor = AIRGBColor{0xBFFF, 0xBFFF, 0xBFFF};
}

HostDocument* HostDocument::current()
{
    Host* h = Host::current();
    // With no current host there is no document to answer.
    return h ? h->documentModel() : nullptr;
}

HostDocument* HostDocument::called(const char* function)
{
    HostDocument* d = current();
    // A call is counted only when there is a document to count it on.
    if (d)
        d->noteCall(function);
    return d;
}

AIErr findArt(const char* function, AIArtHandle art, HostDocument*& d, ArtNode*& n)
{
    // n is cleared first, so on any error the caller sees null rather than a stale node.
    n = nullptr;
    d = HostDocument::called(function);
    if (!d)
        return nuvFourCC("DOC?");
    n = d->tree.node(art);
    return n ? kNoErr : nuvFourCC("ART?");
}

AIErr findArt(const char* function, AIArtHandle art, ASInt16 type, HostDocument*& d, ArtNode*& n)
{
    if (AIErr e = findArt(function, art, d, n))
        return e;
    // Lookup errors win over a wrong type; only found art is checked for its type.
    return n->type == type ? kNoErr : kSPBadParameterError;
}

HostDocument* HostDocument::called(AIDocumentHandle document, const char* function)
{
    Host* host = Host::current();
    // The open-document check comes before document->model is touched, so a closed or made-up
    // handle yields null.
    if (!host || !host->isOpenDocument(document))
        return nullptr;
    document->model->noteCall(function);
    return document->model.get();
}

// Resource and colour handles are drawn from the same source as art handle values.
std::uintptr_t HostDocument::nextHandle() { return ArtTree::newHandleValue(); }

void* HostDocument::newResource(ResourceKind kind, const std::string& name)
{
    std::uintptr_t k = nextHandle();
    // operator[] inserts a default record; unlisted stays false and stops stay empty.
    Resource& r = _resources[k];
    r.kind = kind;
    r.name = name;
    r.art = nullptr;
    r.gradientType = kLinearGradient;
    return handleOf<void*>(k);
}

HostDocument::Resource* HostDocument::resource(const void* handle)
{
    auto it = _resources.find(key(handle));
    return it == _resources.end() ? nullptr : &it->second;
}

HostDocument::Resource* HostDocument::resource(const void* handle, unsigned kinds)
{
    Resource* r = resource(handle);
    // For example, a pattern (kind 1) matches kinds 2 (1 << 1) but not 4, the mask for symbols.
    return r && (kinds & (1u << r->kind)) ? r : nullptr;
}

bool HostDocument::deleteResource(const void* handle)
{
    auto it = _resources.find(key(handle));
    if (it == _resources.end())
        return false;
    // Its art is its own: no other record keeps it.
    if (it->second.art)
        disposeHeld(it->second.art);
    if (it->second.kind == SymbolResource) {
        // A symbol takes its instances with it.
        for (AIArtHandle a : instancesOf(handleOf<AIPatternHandle>(it->first)))
            disposeArt(a);
    }
    // Editing modes must not go on naming a handle that is being erased.
    if (editingPattern == handle)
        editingPattern = nullptr;
    if (editingSymbol == handle)
        editingSymbol = nullptr;
    // Erased last, because it->first and it->second are still read above.
    _resources.erase(it);
    return true;
}

bool HostDocument::setResourceArt(const void* handle, AIArtHandle art)
{
    Resource* r = resource(handle);
    if (!r || !tree.node(art))
        return false;
    AIPatternHandle symbol = static_cast<AIPatternHandle>(const_cast<void*>(handle));
    // A definition holding an instance of its own symbol would keep itself.
    if (r->kind == SymbolResource && tree.holdsInstanceOf(art, symbol))
        return false;
    // A copy, not the art given: art that stays where the user has it can end or move by any call
    // on it, and art of another record would then be disposed with the resource.
    AIArtHandle copy = copyArt(art);
    ArtNode* c = tree.node(copy);
    // Held art is refused by disposeArt, so only disposeHeld through this record removes it.
    c->definition = true;
    c->held = true;
    // The old art goes only after the copy is made, so art given from inside the old definition is
    // still there to copy.
    if (r->art)
        disposeHeld(r->art);
    r->art = copy;
    return true;
}

size_t HostDocument::resourceCount(ResourceKind kind) const
{
    size_t n = 0;
    for (auto const& r : _resources)
        n += r.second.kind == kind;
    return n;
}

size_t HostDocument::resourceCount(ResourceKind kind, bool includeUnlisted) const
{
    size_t n = 0;
    for (auto const& r : _resources)
        n += r.second.kind == kind && (includeUnlisted || !r.second.unlisted);
    return n;
}

void* HostDocument::nthResource(ResourceKind kind, size_t index, bool includeUnlisted) const
{
    for (auto const& r : _resources) {
        if (r.second.kind != kind || (!includeUnlisted && r.second.unlisted))
            continue;
        // The map orders by handle value. For index 1, the first match turns it to 0 and the
        // second match returns.
        if (index-- == 0)
            return handleOf<void*>(r.first);
    }
    return nullptr;
}

AIGradientHandle HostDocument::newGradient()
{
    std::string name = "New Gradient";
    // The first gradient is "New Gradient" and the second "New Gradient 2"; the counter never goes
    // down, so a deleted gradient's number is not reused.
    if (++_gradientNames > 1)
        name += " " + std::to_string(_gradientNames);
    AIGradientHandle h = static_cast<AIGradientHandle>(newResource(GradientResource, name));
    Resource* r = resource(h);
    AIGradientStop white = {};
    white.midPoint = 50.0f;
    white.rampPoint = 0.0f;
    white.color.kind = kColorTagGray;
    white.color.c.g.gray = 0.0f;
    white.opacity = 1.0f;
    AIGradientStop black = white;
    black.rampPoint = 100.0f;
    black.color.c.g.gray = 1.0f;
    // Stops at ramp 0 and 100 with midpoints at 50, gray 0 (white) to gray 1 (black).
    r->stops = {white, black};
    return h;
}

AIArtHandle HostDocument::newArt(AIArtType type, AIRealRect bounds)
{
    AIArtHandle h = tree.create(type);
    // The node is free, outside any layer, until placeArt puts it in.
    tree.node(h)->bounds = bounds;
    return h;
}

HostDocument::Art* HostDocument::art(const AIArtHandle handle) { return tree.node(handle); }

AIArtHandle HostDocument::copyArt(AIArtHandle art)
{
    ArtTree::Copies made;
    std::set<AIArtHandle> maskArts;
    AIArtHandle copy = copyTree(art, made, maskArts);
    // The text last, over every frame copied, masks' art included: a story is copied once.
    text.copyFrames(made);
    return copy;
}

AIArtHandle HostDocument::copyTree(AIArtHandle art, ArtTree::Copies& made, std::set<AIArtHandle>& maskArts)
{
    // first..end covers only the copies this call made; mask art copied in the recursion is
    // appended past end and handled by that recursion.
    size_t first = made.size();
    AIArtHandle copy = tree.duplicate(art, &made);
    size_t end = made.size();
    for (size_t i = first; i < end; ++i) {
        AIArtHandle from = made[i].first, to = made[i].second;
        MaskTable::Mask* m = masks.mask(static_cast<AIMaskRef>(tree.node(from)->mask));
        // The insert fails for mask art already copied in this copyArt, which stops both double
        // copies and endless recursion through masks.
        if (!m || !m->art || !maskArts.insert(m->art).second)
            continue;
        // The mask is taken by value, because the recursion and install change the mask table m
        // points into.
        MaskTable::Mask like = *m;
        if (AIArtHandle maskArt = copyTree(like.art, made, maskArts))
            masks.install(to, like, maskArt);
    }
    return copy;
}

bool HostDocument::disposeArt(AIArtHandle handle)
{
    ArtNode* n = tree.node(handle);
    // Layer groups go only through deleteLayer, and held art only through disposeHeld.
    if (!n || n->layer || n->held)
        return false;
    disposeSubtree(handle);
    return true;
}

void HostDocument::disposeHeld(AIArtHandle handle)
{
    if (tree.node(handle))
        disposeSubtree(handle);
}

void HostDocument::disposeSubtree(AIArtHandle root)
{
    // Everything the host keeps under an art value goes with the art: the value may be handed
    // out again, and the new art starts with none of it.
    std::vector<AIArtHandle> gone = tree.freedWith(root);
    Host* host = Host::current();
    for (AIArtHandle a : gone) {
        uids.artDisposed(a);
        text.frameDisposed(a);
        masks.artDisposed(a);
        pinnedArt.erase(a);
        // Without a current host there is no host data to clear.
        if (host)
            host->data().artDisposed(a);
        if (isolatedArt == a)
            isolatedArt = nullptr;
    }
    tree.dispose(root);
}

std::vector<AIArtHandle> HostDocument::instancesOf(AIPatternHandle symbol)
{
    std::vector<AIArtHandle> out;
    // A linear scan of all art in the tree, placed or not.
    for (AIArtHandle a : tree.handles()) {
        ArtNode* n = tree.node(a);
        if (n->type == kArtTypeSymbol && n->symbol == symbol)
            out.push_back(a);
    }
    return out;
}

bool HostDocument::placeArt(AIArtHandle art, AIPaintOrder order, AIArtHandle prep)
{
    if (!tree.node(art) || (prep && !tree.node(prep)))
        return false;
    // The all-orders and a missing prep resolve to a layer's group with an inside order.
    if (order == kPaintOrderAboveAll || order == kPaintOrderBelowAll || !prep) {
        AILayerHandle layer = nullptr;
        if (order == kPaintOrderAboveAll)
            layer = layers.nth(0);
        else if (order == kPaintOrderBelowAll)
            layer = layers.nth(layers.count() - 1);
        else
            layer = layers.current();
        // No layers, or no current layer, means nowhere to put the art.
        if (!layer)
            return false;
        // Below, inside-on-bottom and below-all go to the bottom; the rest go to the top.
        bool top = order == kPaintOrderAbove || order == kPaintOrderInsideOnTop || order == kPaintOrderAboveAll;
        return tree.place(art, top ? kPaintOrderInsideOnTop : kPaintOrderInsideOnBottom, layer->group);
    }
    return tree.place(art, order, prep);
}

AILayerHandle HostDocument::newLayer(const std::string& name)
{
    return layers.insert(name, nullptr, kPaintOrderAboveAll);
}

bool HostDocument::deleteLayer(AILayerHandle layer)
{
    if (!layers.contains(layer))
        return false;
    // The group is read before remove, while the layer's record is still there.
    AIArtHandle group = layer->group;
    layers.remove(layer);
    disposeSubtree(group);
    return true;
}

void HostDocument::freeArt()
{
    for (AIArtHandle a : tree.handles()) {
        ArtNode* n = tree.node(a);
        // Only roots are disposed, since each takes its subtree; n is null for a handle already
        // freed earlier in the loop.
        if (n && !n->parent)
            disposeSubtree(a);
    }
    // Cleared here too, even when the isolated art went in an earlier disposal.
    isolatedArt = nullptr;
}

AIArtStyleHandle HostDocument::newArtStyle() { return styles.create(""); }

AICustomColorHandle HostDocument::newNamedColor(const AICustomColor& definition, const std::string& name)
{
    if (name.empty())
        return nullptr;
    // Names are compared exactly by a linear scan; a duplicate yields null and changes nothing.
    for (auto const& c : _colors)
        if (c.second.name == name)
            return nullptr;
    std::uintptr_t k = nextHandle();
    _colors[k] = NamedColor{definition, name};
    return handleOf<AICustomColorHandle>(k);
}

HostDocument::NamedColor* HostDocument::namedColor(AICustomColorHandle handle)
{
    auto it = _colors.find(key(handle));
    return it == _colors.end() ? nullptr : &it->second;
}

// Counts come from the CallCounter fed by noteCall.
int HostDocument::calls(const std::string& function) const { return _calls.calls(function); }

int HostDocument::totalCalls() const { return _calls.total(); }

}  // namespace host
