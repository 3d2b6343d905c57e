/*
 * Implements the public Art handle over the plugin's Art implementation, which is held in an
 * __IntArtData. A registry keyed by host art handle lets every public Art made from one handle
 * share one implementation. An entry whose implementation has lost its valid flag is retired, so a
 * handle the host hands out again gets a fresh implementation. Most methods forward to the
 * implementation and answer zero, false, an empty rect or null when there is none. Methods that
 * call host suites directly go through __live, which also requires the valid flag. Returned
 * pointers are new objects made here.
 */
#include "framework/core/art/Art.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginArtboard.h"
#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginLayer.h"
#include "framework/Sources/art/nuvpluginUID.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/paint/nuvpluginArtStyle.h"
#include "framework/Sources/paint/nuvpluginSymbol.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/core/art/Artboard.h"
#include "framework/core/art/IntArtBeneath.h"
#include "framework/core/art/IntArtData.h"
#include "framework/core/art/IntArtMade.h"
#include "framework/core/art/Layer.h"
#include "framework/core/art/UID.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/paint/ArtStyle.h"
#include "framework/core/paint/Symbol.h"
#include "framework/core/prefs/ai/Dictionary.h"
#include "framework/core/vocabulary/ArtConversions.h"
#include "framework/core/vocabulary/ArtOptionConversions.h"
#include "framework/core/vocabulary/PinPointConversions.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Numeric.h"

namespace nuv {
namespace core {

nuv::plugin::Art* __accessImpl(Art const& art) { return art.__impl(); }

Art __accessCtor(nuv::plugin::Art*& impl) { return Art(impl); }

// Unlike __impl, which ignores validity, this returns null for a missing Art, a missing
// implementation, or one whose valid flag is off.
nuv::plugin::Art* __accessLive(Art const* art)
{
    nuv::plugin::Art* i = art ? art->__impl() : nullptr;
    return i && i->__validFlag() ? i : nullptr;
}

ArtObject* __liveHandle(Art const* art)
{
    // Only live art yields a handle, so a disposed object's handle, which the host may have
    // reused, is not returned.
    nuv::plugin::Art* i = __accessLive(art);
    return i ? i->artHandle() : nullptr;
}

namespace {

typedef __IntArtData::Registry Registry;

// A registered entry whose implementation was disposed or found invalid no longer answers for
// its handle: the host may hand the same value out for new art.
void retireDead(ArtObject* handle)
{
    Registry::Entry* e = Registry::entry(handle);
    if (e && e->first && e->first->impl && !e->first->impl->__validFlag())
        Registry::retire(handle);
}

// A new public Art over an implementation object, or null when it is null.
Art* wrap(nuv::plugin::Art* impl)
{
    if (!impl)
        return nullptr;
    Art* art = new Art(impl);
    // Art(impl) may swap impl for an already registered implementation. An Art that stays empty
    // means impl had no host handle, so neither object is kept.
    if (art->isEmpty()) {
        delete impl;
        delete art;
        return nullptr;
    }
    return art;
}

nuv::plugin::CurrentDocument* currentDocument()
{
    nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
    // Null while there is no Illustrator instance; the constructors that make new art then leave
    // the Art empty.
    return app ? app->currentDocument() : nullptr;
}

nuv::plugin::TransformMatrix implMatrix(TransformMatrix const& m)
{
    return nuv::plugin::TransformMatrix(m.a, m.b, m.c, m.d, m.tx, m.ty);
}

nuv::plugin::ArtboardPoint implPoint(ArtboardPoint const& p) { return nuv::plugin::ArtboardPoint(p.x, p.y); }

ArtboardRect pubRect(nuv::plugin::ArtboardRect const& r) { return __accessCtor(r); }

}  // namespace

void Art::__acquireSuites()
{
    using nuv::plugin::acquireSuite;
    // These are the suites that the direct host calls below rely on; every constructor that binds
    // or makes art acquires them first.
    acquireSuite<AIBlendStyleSuite>();
    acquireSuite<AIGroupSuite>();
    acquireSuite<AIPluginGroupSuite>();
    acquireSuite<AISymbolSuite>();
    acquireSuite<AITextFrameSuite>();
}

// The facet objects themselves come on first use (see __IntArtData::facet).
void Art::__makeFacets() { __data->facets = true; }

Art::Art() : __data(new __IntArtData) { __makeFacets(); }

Art::Art(ArtObject* handle) : __data(new __IntArtData)
{
    __makeFacets();
    // A null handle leaves the Art empty, with only the facet flag set.
    if (!handle)
        return;
    __acquireSuites();
    // One search: a live entry that still stands for the art is joined where it was found.
    Registry::Entry* e = Registry::entry(handle);
    AIDocumentHandle holder = nullptr;
    // If the registered implementation is valid and __joins accepts it, this Art shares that
    // entry. Otherwise an invalid one is retired, and a new implementation is registered under the
    // handle.
    if (e && e->first && e->first->impl) {
        if (e->first->impl->__validFlag() && __IntArtBeneath::__joins(e->first->impl, holder)) {
            __data->join(e);
            return;
        }
        retireDead(handle);
    }
    nuv::plugin::Art* impl = new nuv::plugin::Art(handle);
    __data->adoptAs(handle, impl);
    // The host has just said which document holds the art when the object it replaces ended.
    if (holder)
        impl->__placeIn(holder);
    else
        __IntArtBeneath::__reached(impl);
}

Art::Art(nuv::plugin::Art*& impl) : __data(new __IntArtData)
{
    // impl is an in-out pointer: it may be deleted and repointed at the registered implementation,
    // so callers must read it again afterwards. Without impl or a handle, the Art stays empty and
    // impl is untouched.
    if (!impl || !impl->artHandle())
        return;
    __acquireSuites();
    // One search when the handle is registered alive: impl gives way to the registered one, unless
    // that is of art freed behind the framework.
    ArtObject* handle = impl->artHandle();
    Registry::Entry* e = Registry::entry(handle);
    nuv::plugin::Art* registered = e && e->first ? e->first->impl : nullptr;
    AIDocumentHandle holder = impl->__document();
    if (registered && registered != impl && registered->__validFlag() && impl->__validFlag())
        __IntArtBeneath::__joins(registered, holder);
    // A registered object equal to impl is joined, after __reached if it has no document record
    // yet. A valid registered object wins, and impl is deleted. If both are invalid, the
    // registered one is still kept. Only an invalid registered object facing a valid impl, or no
    // registered object at all, lets impl be registered.
    if (registered && (registered == impl || registered->__validFlag() || !impl->__validFlag())) {
        if (registered != impl) {
            delete impl;
            impl = registered;
        } else if (!impl->__documentRecord()) {
            __IntArtBeneath::__reached(impl);
        }
        __data->join(e);
    } else {
        if (registered)
            Registry::retire(handle);
        __data->adoptAs(handle, impl);
        if (holder)
            impl->__placeIn(holder);
        else
            __IntArtBeneath::__reached(impl);
    }
    __makeFacets();
}

Art::Art(Art const& other) : __data(new __IntArtData)
{
    __data->share(*other.__data);
    __makeFacets();
}

Art::Art(ArtType type, PaintOrder order, Art const* prep) : __data(new __IntArtData)
{
    __acquireSuites();
    // With no current document the Art stays empty. It also stays empty when the new
    // implementation got no host handle, and that implementation is deleted.
    if (!currentDocument())
        return;
    nuv::plugin::Art* ref = prep ? prep->__impl() : nullptr;
    nuv::plugin::Art* impl =
        new nuv::plugin::Art(__pubArtTypeToIntArtType(type), __pubPaintOrderToIntPaintOrder(order), ref);
    if (!impl->artHandle()) {
        delete impl;
        return;
    }
    AIPluginGroupSuite* groups = nuv::plugin::acquireSuite<AIPluginGroupSuite>();
    // When the host offers UseAIPluginGroup, the new art is passed to it with __pluginGroup.
    if (groups && groups->UseAIPluginGroup)
        groups->UseAIPluginGroup(impl->artHandle(), __pluginGroup);
    __data->adopt(impl, &nuv::plugin::Art::artHandle);
    __makeFacets();
}

Art::Art(ArtboardPoint const& anchor, TextOrientation orientation, PaintOrder order, Art const* prep)
    : __data(new __IntArtData)
{
    __acquireSuites();
    if (!currentDocument())
        return;
    // Disposed art is no reference: its handle may name other art by now.
    nuv::plugin::Art* ref = prep ? prep->__live() : nullptr;
    AIArtHandle out = nullptr;
    // A nonzero answer from newPointText, or no art handed back, leaves the Art empty.
    if (__IntArtMade::newPointText((ASInt16)__pubPaintOrderToIntPaintOrder(order), ref ? ref->artHandle() : nullptr,
                                   __pubTextOrientToIntTextOrient(orientation), implPoint(anchor).toAIRealPoint(),
                                   &out) ||
        !out)
        return;
    nuv::plugin::Art* impl = nuv::plugin::Art::__made(out);
    __data->adoptAs(out, impl);
    __makeFacets();
}

Art::~Art() { delete __data; }

Art& Art::operator=(Art const& other)
{
    // Self-assignment is skipped; otherwise this Art's data takes over what other's data holds.
    if (this != &other)
        __data->assign(*other.__data);
    return *this;
}

nuv::plugin::Art* Art::__impl() const { return __data ? __data->impl() : nullptr; }

nuv::plugin::Art* Art::__live() const { return __accessLive(this); }

bool Art::dispose()
{
    // False for empty art; otherwise the implementation's own answer.
    nuv::plugin::Art* i = __impl();
    return i && i->dispose();
}

bool Art::disposeChildren()
{
    // Only groups and compound paths have children to dispose, so other types answer false; a
    // group with no children answers true.
    ArtType type = artType();
    if (type != GroupArtType && type != CompoundPathArtType)
        return false;
    Art* first = firstChild();
    if (!first)
        return true;
    {
        Iterator it(*first);
        delete first;
        // The iterator holds the next sibling before the current art goes.
        for (; !it.atEnd(); ++it) {
            // Each art the iterator yields is disposed, and then its wrapper is deleted.
            Art* a = it.art();
            if (a)
                a->dispose();
            delete a;
        }
    }
    return true;
}

Art* Art::duplicate(PaintOrder order, Art const* prep) const
{
    nuv::plugin::Art* i = __impl();
    if (!i)
        return nullptr;
    // The duplicate is wrapped; if it came back without a handle, wrap deletes it and the result
    // is null.
    return wrap(i->duplicate(__pubPaintOrderToIntPaintOrder(order), prep ? prep->__impl() : nullptr));
}

ArtObject* Art::aiArtHandle() const
{
    nuv::plugin::Art* i = __impl();
    return i ? i->artHandle() : nullptr;
}

bool Art::isEmpty() const { return __impl() == nullptr; }

bool Art::valid() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->valid();
}

bool Art::operator==(Art const& other) const
{
    // Two Arts without data are equal, and data on only one side makes them differ. An empty Art
    // equals only one whose data has no wrapper. Otherwise sameAs decides.
    if (!__data && !other.__data)
        return true;
    if (!__data || !other.__data)
        return false;
    nuv::plugin::Art* mine = __impl();
    if (!mine)
        return other.__data->wrapper == nullptr;
    if (!other.__data->wrapper)
        return false;
    return mine->sameAs(other.__impl());
}

bool Art::operator!=(Art const& other) const { return !operator==(other); }

ArtType Art::artType() const
{
    nuv::plugin::Art* i = __impl();
    // ArtType(0) is the answer for empty art.
    return i ? __intArtTypeToPubArtType(i->artType()) : ArtType(0);
}

UID* Art::uid() const
{
    nuv::plugin::Art* i = __live();
    nuv::plugin::UID* id = i ? i->uid() : nullptr;
    if (!id)
        return nullptr;
    // The wrapper is built from the implementation's UID, which is then released, as dictionary()
    // does with its dictionary.
    UID* out = new UID(__accessCtor(*id));
    id->release();
    return out;
}

// Each accessor passes its facet slot in __data, together with this Art, to facet. const_cast lets
// a const Art hand itself over. Without data the answer is null.
CustomArt* Art::customArt() const { return __data ? __data->facet(__data->customArt, const_cast<Art*>(this)) : nullptr; }
MaskArt* Art::mask() const { return __data ? __data->facet(__data->mask, const_cast<Art*>(this)) : nullptr; }
MeshArt* Art::mesh() const { return __data ? __data->facet(__data->mesh, const_cast<Art*>(this)) : nullptr; }
PathArt* Art::path() const { return __data ? __data->facet(__data->path, const_cast<Art*>(this)) : nullptr; }
PlacedArt* Art::placed() const { return __data ? __data->facet(__data->placed, const_cast<Art*>(this)) : nullptr; }
RasterArt* Art::raster() const { return __data ? __data->facet(__data->raster, const_cast<Art*>(this)) : nullptr; }
TextArt* Art::text() const { return __data ? __data->facet(__data->text, const_cast<Art*>(this)) : nullptr; }

void Art::select()
{
    if (nuv::plugin::Art* i = __impl())
        i->select();
}

void Art::deselect()
{
    if (nuv::plugin::Art* i = __impl())
        i->deselect();
}

bool Art::selected() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->selected();
}

bool Art::fullySelected() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->fullySelected();
}

void Art::setSelected(bool on)
{
    if (nuv::plugin::Art* i = __impl())
        i->setSelected(on);
}

bool Art::editable() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->editable();
}

void Art::setEditable(bool on)
{
    if (nuv::plugin::Art* i = __impl())
        i->setEditable(on);
}

bool Art::locked() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->locked();
}

void Art::setLocked(bool on)
{
    if (nuv::plugin::Art* i = __impl())
        i->setLocked(on);
}

bool Art::hidden() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->hidden();
}

void Art::setHidden(bool on)
{
    if (nuv::plugin::Art* i = __impl())
        i->setHidden(on);
}

bool Art::anyAncestorSelected() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->anyAncestorSelected();
}

bool Art::anyAncestorLocked() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->anyAncestorLocked();
}

bool Art::anyAncestorHidden() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->anyAncestorHidden();
}

ArtAttribute Art::allAttributes() const
{
    uint32_t all = 0;
    // Tests twelve bits, 0x1 through 0x800, one at a time; if only 0x1 and 0x8 report true, the
    // result is 0x9.
    for (uint32_t bit = 1; bit <= 0x800; bit <<= 1)
        if (attribute(ArtAttribute(bit)))
            all |= bit;
    return ArtAttribute(all);
}

void Art::setAllAttributes(ArtAttribute attributes)
{
    // Only these nine bits are written, each turned on or off by the matching bit of attributes.
    // 0x100, 0x200 and 0x800 are read by allAttributes but not written here, so their states
    // survive the call.
    const uint32_t settable[] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80, 0x400};
    for (uint32_t bit : settable)
        setAttribute(ArtAttribute(bit), (attributes & bit) != 0);
}

bool Art::attribute(ArtAttribute attributes) const
{
    nuv::plugin::Art* i = __impl();
    return i && i->attribute(__pubArtAttrToIntArtAttr(attributes));
}

void Art::setAttribute(ArtAttribute attributes, bool on)
{
    if (nuv::plugin::Art* i = __impl())
        i->setAttribute(__pubArtAttrToIntArtAttr(attributes), on);
}

ai::Dictionary* Art::dictionary() const
{
    nuv::plugin::Art* i = __impl();
    nuv::plugin::IllustratorDictionary* d = i ? i->dictionary() : nullptr;
    if (!d)
        return nullptr;
    // The wrapper takes a reference of its own; the one handed over goes back.
    ai::Dictionary* out = new ai::Dictionary(ai::__accessCtor(*d));
    d->release();
    return out;
}

ArtboardRect Art::strokeBounds() const
{
    nuv::plugin::Art* i = __impl();
    // Each bounds query gives an empty ArtboardRect for empty art.
    return i ? pubRect(i->strokeBounds()) : ArtboardRect();
}

ArtboardRect Art::noStrokeBounds() const
{
    nuv::plugin::Art* i = __impl();
    return i ? pubRect(i->noStrokeBounds()) : ArtboardRect();
}

ArtboardRect Art::bounds(BoundsOptions options) const
{
    nuv::plugin::Art* i = __impl();
    return i ? pubRect(i->bounds(__pubBoundsOptsToIntBoundsOpts(options))) : ArtboardRect();
}

void Art::updateBounds()
{
    if (nuv::plugin::Art* i = __impl())
        i->updateBounds();
}

ArtboardRect Art::transformBounds(TransformMatrix const& matrix, BoundsOptions options) const
{
    nuv::plugin::Art* i = __impl();
    if (!i)
        return ArtboardRect();
    // The public matrix is copied field by field (a, b, c, d, tx, ty) and passed by address.
    nuv::plugin::TransformMatrix m = implMatrix(matrix);
    return pubRect(i->transformBounds(&m, __pubBoundsOptsToIntBoundsOpts(options)));
}

bool Art::updateLinks(bool force)
{
    nuv::plugin::Art* i = __live();
    AIArtSuite* s = i ? nuv::plugin::acquireSuite<AIArtSuite>() : nullptr;
    ASBoolean updated = false;
    // The host answers zero on success. A missing suite or function, or any nonzero answer, gives
    // false; otherwise the result is whether the host reported an update.
    if (!s || !s->UpdateArtworkLink || s->UpdateArtworkLink(i->artHandle(), force, &updated))
        return false;
    return updated != 0;
}

double Art::x() const
{
    // Like the other measurements below, this gives 0.0 for empty art.
    nuv::plugin::Art* i = __impl();
    return i ? i->x() : 0.0;
}

double Art::y() const
{
    nuv::plugin::Art* i = __impl();
    return i ? i->y() : 0.0;
}

double Art::width() const
{
    nuv::plugin::Art* i = __impl();
    return i ? i->width() : 0.0;
}

double Art::height() const
{
    nuv::plugin::Art* i = __impl();
    return i ? i->height() : 0.0;
}

double Art::perimeter() const
{
    nuv::plugin::Art* i = __impl();
    return i ? i->perimeter() : 0.0;
}

double Art::area() const
{
    nuv::plugin::Art* i = __impl();
    return i ? i->area() : 0.0;
}

bool Art::centerPointVisible() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->centerPointVisible();
}

void Art::setCenterPointVisible(bool visible)
{
    if (nuv::plugin::Art* i = __impl())
        i->setCenterPointVisible(visible);
}

std::vector<Artboard*> Art::allArtboards() const
{
    std::vector<Artboard*> out;
    nuv::plugin::Art* i = __impl();
    nuv::plugin::CurrentDocument* doc = i ? currentDocument() : nullptr;
    // Art that is gone lies on no artboard (not on the one at the origin).
    if (!doc || !i->valid())
        return out;
    // Boards are chosen by overlap with the art's bounds without stroke. Each overlapping board is
    // wrapped in a new Artboard, and the rest are deleted.
    nuv::plugin::ArtboardRect bounds = i->noStrokeBounds();
    int count = doc->artboardCount();
    for (int k = 0; k < count; ++k) {
        nuv::plugin::Artboard* board = doc->artboardAtIndex(k);
        if (!board)
            continue;
        if (board->bounds().overlaps(bounds))
            out.push_back(new Artboard(board));
        else
            delete board;
    }
    return out;
}

Artboard* Art::artboard() const
{
    std::vector<Artboard*> all = allArtboards();
    if (all.empty())
        return nullptr;
    // Picks the board whose intersection with the art's bounds without stroke has the largest
    // area.
    ArtboardRect mine = noStrokeBounds();
    Artboard* best = nullptr;
    // Starting at -1 lets the first intersecting board win even with zero common area. A later
    // board with equal area replaces it, since the test is >=, so overlaps of 30, 50 and 50 leave
    // the third board.
    double bestArea = -1.0;
    for (Artboard* board : all) {
        if (!board || board->isEmpty())
            continue;
        ArtboardRect common;
        if (board->bounds().intersection(mine, common) && common.area() >= bestArea) {
            bestArea = common.area();
            delete best;
            best = new Artboard(*board);
        }
    }
    // best is its own copy, so every board from allArtboards can be deleted.
    for (Artboard* board : all)
        delete board;
    return best;
}

Layer* Art::layer() const
{
    nuv::plugin::Art* i = __impl();
    nuv::plugin::Layer* l = i ? i->layer() : nullptr;
    if (!l)
        return nullptr;
    Layer* out = new Layer(__accessCtor(l));
    // As in wrap, a Layer that stayed empty keeps nothing, so both the implementation and the
    // wrapper are deleted.
    if (out->isEmpty()) {
        delete l;
        delete out;
        return nullptr;
    }
    return out;
}

unsigned int Art::childCount() const
{
    nuv::plugin::Art* i = __impl();
    return i ? i->childCount() : 0;
}

Art* Art::parent() const
{
    nuv::plugin::Art* i = __impl();
    // Each navigation call returns a new wrapper, or null at the end of the tree or for empty art.
    return i ? wrap(i->parent()) : nullptr;
}

Art* Art::firstChild() const
{
    nuv::plugin::Art* i = __impl();
    return i ? wrap(i->firstChild()) : nullptr;
}

Art* Art::lastChild() const
{
    nuv::plugin::Art* i = __impl();
    return i ? wrap(i->lastChild()) : nullptr;
}

Art* Art::sibling() const
{
    nuv::plugin::Art* i = __impl();
    return i ? wrap(i->sibling()) : nullptr;
}

Art* Art::priorSibling() const
{
    nuv::plugin::Art* i = __impl();
    return i ? wrap(i->priorSibling()) : nullptr;
}

Symbol* Art::symbol() const
{
    nuv::plugin::Art* i = __impl();
    nuv::plugin::Symbol* s = i ? i->symbol() : nullptr;
    if (!s)
        return nullptr;
    return new Symbol(__accessCtor(s));
}

bool Art::setSymbol(Symbol const& symbol)
{
    nuv::plugin::Art* i = __live();
    void* handle = symbol.isEmpty() ? nullptr : symbol.aiPatternHandle();
    // Only live symbol art takes a symbol, and an empty symbol gives false; the host call must
    // answer zero for the result to be true.
    if (!i || !handle || i->artType() != kArtTypeSymbol)
        return false;
    AISymbolSuite* s = nuv::plugin::acquireSuite<AISymbolSuite>();
    return s && s->SetSymbolPatternOfSymbolArt &&
           !s->SetSymbolPatternOfSymbolArt(i->artHandle(), static_cast<AIPatternHandle>(handle));
}

std::vector<Art*> Art::matchingChildren(std::vector<MatchArtSpec> const& specs) const
{
    std::vector<Art*> out;
    nuv::plugin::Art* i = __live();
    if (specs.empty() || !i)
        return out;
    std::vector<AIMatchingArtSpec> host = __pubMatchArtSpecsToIntMatchingArtSpecs(specs);
    // If the conversion yields no specs, or the art is no longer valid, the result is empty.
    if (host.empty() || !i->valid())
        return out;
    AIMatchingArtSuite* s = nuv::plugin::acquireSuite<AIMatchingArtSuite>();
    AIArtHandleArray matches = nullptr;
    ASInt32 count = 0;
    if (!s || !s->GetMatchingArtFromArt ||
        s->GetMatchingArtFromArt(i->artHandle(), host.data(), (ASInt16)host.size(), &matches, &count))
        return out;
    std::vector<nuv::plugin::Art*> found;
    // Each matched handle gets a temporary implementation, and the host's array is freed before
    // any wrapping. Each temporary is then cloned, the clone is wrapped, and the temporary is
    // deleted.
    for (ASInt32 k = 0; matches && k < count; ++k)
        found.push_back(new nuv::plugin::Art((*matches)[k]));
    AIMdMemorySuite* memory = nuv::plugin::acquireSuite<AIMdMemorySuite>();
    if (matches && memory && memory->MdMemoryDisposeHandle)
        memory->MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(matches));
    for (nuv::plugin::Art* f : found) {
        if (Art* a = wrap(f->clone()))
            out.push_back(a);
        delete f;
    }
    return out;
}

bool Art::hasFill() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->hasFill();
}

bool Art::hasStroke() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->hasStroke();
}

bool Art::isLayerGroup() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->isLayerGroup();
}

bool Art::isClipGroup() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->isClipGroup();
}

void Art::setIsClipGroup(bool clip)
{
    nuv::plugin::Art* i = __live();
    // Only live group art can be clipped; anything else is left as it is.
    if (!i || i->artType() != kArtTypeGroup)
        return;
    AIGroupSuite* s = nuv::plugin::acquireSuite<AIGroupSuite>();
    if (s && s->SetGroupClipped)
        s->SetGroupClipped(i->artHandle(), clip);
}

ArtStyle* Art::style() const
{
    nuv::plugin::Art* i = __impl();
    nuv::plugin::ArtStyle* s = i ? i->style() : nullptr;
    if (!s)
        return nullptr;
    return new ArtStyle(__accessCtor(s));
}

void Art::setStyle(ArtStyle const& style)
{
    nuv::plugin::Art* i = __impl();
    if (i)
        i->setStyle(__accessImpl(style));
}

bool Art::isStyled() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->isStyled();
}

BlendMode Art::blendMode() const
{
    nuv::plugin::Art* i = __live();
    AIBlendStyleSuite* s = i ? nuv::plugin::acquireSuite<AIBlendStyleSuite>() : nullptr;
    // BlendMode(0) when the art is dead or the host call is missing.
    return s && s->GetBlendingMode ? __intBlendModeToPubBlendMode(s->GetBlendingMode(i->artHandle())) : BlendMode(0);
}

void Art::setBlendMode(BlendMode mode)
{
    nuv::plugin::Art* i = __live();
    AIBlendingMode host = 0;
    // When the conversion answers false, nothing is set; setKnockout works the same way.
    if (!i || !__pubBlendModeToIntBlendMode(mode, host))
        return;
    AIBlendStyleSuite* s = nuv::plugin::acquireSuite<AIBlendStyleSuite>();
    if (s && s->SetBlendingMode)
        s->SetBlendingMode(i->artHandle(), host);
}

double Art::opacity() const
{
    nuv::plugin::Art* i = __live();
    AIBlendStyleSuite* s = i ? nuv::plugin::acquireSuite<AIBlendStyleSuite>() : nullptr;
    // Dead art or a missing call reads as full opacity, 1.0.
    return s && s->GetOpacity ? (double)s->GetOpacity(i->artHandle()) : 1.0;
}

void Art::setOpacity(double opacity)
{
    nuv::plugin::Art* i = __live();
    AIBlendStyleSuite* s = i ? nuv::plugin::acquireSuite<AIBlendStyleSuite>() : nullptr;
    if (s && s->SetOpacity)
        s->SetOpacity(i->artHandle(), (AIReal)nuv::utils::checkRange(opacity, 0.0, 1.0));
}

BlendKnockout Art::knockout() const
{
    nuv::plugin::Art* i = __live();
    AIBlendStyleSuite* s = i ? nuv::plugin::acquireSuite<AIBlendStyleSuite>() : nullptr;
    // BlendKnockout(0) when the art is dead or the call is missing, as in inheritedKnockout.
    return s && s->GetKnockout ? __intKnockoutToPubKnockout(s->GetKnockout(i->artHandle())) : BlendKnockout(0);
}

BlendKnockout Art::inheritedKnockout() const
{
    nuv::plugin::Art* i = __live();
    AIBlendStyleSuite* s = i ? nuv::plugin::acquireSuite<AIBlendStyleSuite>() : nullptr;
    return s && s->GetInheritedKnockout ? __intKnockoutToPubKnockout(s->GetInheritedKnockout(i->artHandle()))
                                        : BlendKnockout(0);
}

void Art::setKnockout(BlendKnockout knockout)
{
    nuv::plugin::Art* i = __live();
    AIKnockout host = 0;
    if (!i || !__pubKnockoutToIntKnockout(knockout, host))
        return;
    AIBlendStyleSuite* s = nuv::plugin::acquireSuite<AIBlendStyleSuite>();
    if (s && s->SetKnockout)
        s->SetKnockout(i->artHandle(), host);
}

void Art::reorder(PaintOrder order, Art const* prep)
{
    if (nuv::plugin::Art* i = __impl())
        i->reorder(__pubPaintOrderToIntPaintOrder(order), prep ? prep->__impl() : nullptr);
}

void Art::expand(ExpandOptions options, unsigned int steps)
{
    nuv::plugin::Art* i = __impl();
    if (!i)
        return;
    ArtObject* before = i->artHandle();
    i->expand(__pubExpandOptsToIntExpandOpts(options), steps);
    // The expansion replaced the art: the entry follows it to the result's handle, and the old
    // value, which the host may hand out again, is free for the art that gets it. An entry of
    // this object's that is off its key already leaves the key to the art there now.
    __IntArtData::Wrapper* w = __data->wrapper;
    // The registry is touched only while this object's wrapper is still keyed by the old handle
    // and the entry there is this object's own.
    if (!w || w->key != before || Registry::entry(before) != __data->heldEntry())
        return;
    if (!i->__validFlag()) {
        Registry::retire(before);
    } else if (i->artHandle() != before && Registry::rekey(before, i->artHandle())) {
        w->key = i->artHandle();
    }
}

void Art::rotate(Angle const& angle, bool children)
{
    if (nuv::plugin::Art* i = __impl())
        i->rotate(*__accessImpl(angle), children);
}

void Art::rotate(Angle const& angle, BoundsPinPointType pin, bool children)
{
    nuv::plugin::Art* i = __impl();
    // A pin of 0 does nothing here, as with the pinned scale and move.
    if (i && pin != 0)
        i->rotate(*__accessImpl(angle), __pubPinPointToIntPinPoint(pin), children);
}

void Art::rotate(Angle const& angle, ArtboardPoint const& pivot, bool children)
{
    if (nuv::plugin::Art* i = __impl())
        i->rotate(*__accessImpl(angle), implPoint(pivot), children);
}

// A single factor scales both axes by the same amount.
void Art::scale(double s, bool children) { scale(s, s, children); }
void Art::scale(double s, BoundsPinPointType pin, bool children) { scale(s, s, pin, children); }
void Art::scale(double s, ArtboardPoint const& pivot, bool children) { scale(s, s, pivot, children); }

void Art::scale(double sx, double sy, bool children)
{
    if (nuv::plugin::Art* i = __impl())
        i->scale(sx, sy, children);
}

void Art::scale(double sx, double sy, BoundsPinPointType pin, bool children)
{
    nuv::plugin::Art* i = __impl();
    if (i && pin != 0)
        i->scale(sx, sy, __pubPinPointToIntPinPoint(pin), children);
}

void Art::scale(double sx, double sy, ArtboardPoint const& pivot, bool children)
{
    if (nuv::plugin::Art* i = __impl())
        i->scale(sx, sy, implPoint(pivot), children);
}

void Art::offset(double dx, double dy, bool children)
{
    if (nuv::plugin::Art* i = __impl())
        i->offset(dx, dy, children);
}

void Art::move(ArtboardPoint const& to, BoundsPinPointType pin, bool children)
{
    nuv::plugin::Art* i = __impl();
    if (i && pin != 0)
        i->move(implPoint(to), __pubPinPointToIntPinPoint(pin), children);
}

void Art::move(ArtboardPoint const& to, ArtboardPoint const& from, bool children)
{
    if (nuv::plugin::Art* i = __impl())
        i->move(implPoint(to), implPoint(from), children);
}

void Art::transform(TransformMatrix const& matrix, bool children)
{
    if (nuv::plugin::Art* i = __impl())
        i->transform(implMatrix(matrix), children);
}

void Art::transformWithOptions(TransformMatrix const& matrix, TransformOptions options)
{
    if (nuv::plugin::Art* i = __impl())
        i->__transformArt(implMatrix(matrix), 1.0, __pubTransformOptsToIntTransformOpts(options));
}

void Art::transformStrokes(double lineScale, bool children)
{
    // The identity matrix moves no geometry; only line widths scale by lineScale. children chooses
    // which of the two flag values goes to __transformArt.
    if (nuv::plugin::Art* i = __impl())
        i->__transformArt(nuv::plugin::TransformMatrix(), lineScale, children ? 0x51 : 0x11);
}

bool Art::canIsolate() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->canIsolate();
}

bool Art::isIsolated() const
{
    nuv::plugin::Art* i = __impl();
    return i && i->isIsolated();
}

bool Art::isolate(bool invisibleFlag)
{
    nuv::plugin::Art* i = __impl();
    return i && i->isolate(invisibleFlag);
}

Art::Iterator Art::begin() const
{
    // An empty Art gives an iterator over a fresh empty Art.
    if (isEmpty())
        return Iterator(Art());
    return Iterator(*this);
}

}  // namespace core
}  // namespace nuv
