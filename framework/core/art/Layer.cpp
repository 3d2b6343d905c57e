/*
 * Implements the public Layer and its Iterator as thin forwards to a shared implementation object
 * held through __IntLayerData. A Layer made from a host handle joins a registry entry that already
 * has an implementation, or else adopts a new one keyed by layerHandle. The other constructors
 * adopt or share. An implementation that cannot be adopted is deleted. Each accessor fetches the
 * implementation through __impl() and answers a default (false, an empty string, black or null)
 * when there is none. Methods that hand out other layers or art build fresh objects the caller
 * owns, and they return null rather than an empty object.
 */
#include "framework/core/art/Layer.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginLayerIterator.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/IntLayerData.h"
#include "framework/core/art/IntLayerIterData.h"
#include "framework/core/vocabulary/ArtConversions.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace core {

// Friend access for framework code that needs the implementation behind a public Layer; null for
// an empty one.
nuv::plugin::Layer* __accessImpl(Layer const& layer) { return layer.__impl(); }

// impl is taken by reference so the private constructor can null it when it deletes an
// implementation it cannot adopt.
Layer __accessCtor(nuv::plugin::Layer*& impl) { return Layer(impl); }

namespace {

// A new public layer over a new implementation, or null when there is none.
Layer* wrap(nuv::plugin::Layer* impl)
{
    if (!impl)
        return nullptr;
    // __accessCtor receives wrap's own copy of impl, so when adoption fails the nulled pointer is
    // only local and the Layer simply comes out empty.
    Layer* out = new Layer(__accessCtor(impl));
    if (out->isEmpty()) {
        delete out;
        return nullptr;
    }
    return out;
}

}  // namespace

Layer::Layer() : __data(new __IntLayerData) {}

Layer::Layer(_t_AILayerOpaque* layer) : __data(new __IntLayerData)
{
    if (!layer)
        return;
    // An entry whose implementation is gone is not joined; a fresh implementation is adopted in
    // its place.
    __IntLayerData::Registry::Entry* e = __IntLayerData::Registry::entry(layer);
    if (e && e->first && e->first->impl) {
        __data->join(e);
        return;
    }
    nuv::plugin::Layer* impl = new nuv::plugin::Layer(layer);
    // adopt takes ownership only on success; on failure the new object is still this constructor's
    // to delete.
    if (!__data->adopt(impl, &nuv::plugin::Layer::layerHandle))
        delete impl;
}

Layer::Layer(PaintOrder order, Layer const* prep) : __data(new __IntLayerData)
{
    // With no application instance or no current document, the layer stays empty rather than being
    // inserted anywhere.
    nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
    nuv::plugin::CurrentDocument* doc = app ? app->currentDocument() : nullptr;
    if (!doc)
        return;
    // A null prep passes a null implementation, so the order is taken relative to no layer.
    nuv::plugin::Layer* impl = doc->insertLayer(__pubPaintOrderToIntPaintOrder(order), prep ? prep->__impl() : nullptr);
    if (impl && !__data->adopt(impl, &nuv::plugin::Layer::layerHandle))
        delete impl;
}

Layer::Layer(nuv::plugin::Layer*& impl) : __data(new __IntLayerData)
{
    // A layer without a host handle could never be found again: it goes rather than being
    // registered under no key.
    if (impl && !__data->adopt(impl, &nuv::plugin::Layer::layerHandle)) {
        delete impl;
        impl = nullptr;
    }
}

// Starts from a fresh record and then shares other's hold, so both objects reach the same
// implementation.
Layer::Layer(Layer const& other) : __data(new __IntLayerData) { __data->share(*other.__data); }

Layer::~Layer() { delete __data; }

Layer& Layer::operator=(Layer const& other)
{
    __data->assign(*other.__data);
    return *this;
}

nuv::plugin::Layer* Layer::__impl() const { return __data->impl(); }

_t_AILayerOpaque* Layer::aiLayerHandle() const
{
    nuv::plugin::Layer* i = __impl();
    return i ? i->layerHandle() : nullptr;
}

bool Layer::isEmpty() const { return __impl() == nullptr; }

bool Layer::dispose()
{
    nuv::plugin::Layer* i = __impl();
    // An empty layer answers false without reaching the host.
    return i && i->dispose();
}

bool Layer::editable() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->editable();
}

void Layer::setEditable(bool editable)
{
    if (nuv::plugin::Layer* i = __impl())
        i->setEditable(editable);
}

bool Layer::locked() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->locked();
}

// Locking is done by clearing editable; locked() still asks the implementation directly.
void Layer::setLocked(bool locked) { setEditable(!locked); }

std::string Layer::name() const
{
    nuv::plugin::Layer* i = __impl();
    return i ? i->name() : std::string();
}

void Layer::setName(std::string const& name)
{
    if (nuv::plugin::Layer* i = __impl())
        i->setName(name);
}

void Layer::show()
{
    if (nuv::plugin::Layer* i = __impl())
        i->show();
}

void Layer::hide()
{
    if (nuv::plugin::Layer* i = __impl())
        i->hide();
}

bool Layer::visible() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->visible();
}

void Layer::setVisible(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

Art* Layer::group() const
{
    nuv::plugin::Layer* i = __impl();
    // A missing implementation and a layer without a group both give null.
    if (!i || !i->group())
        return nullptr;
    // The group is cloned so the returned Art is handed its own implementation object, not the
    // layer's.
    nuv::plugin::Art* g = i->group()->clone();
    Art* art = new Art(g);
    // When the Art ends empty, the clone and the Art are both deleted and null is returned.
    if (art->isEmpty()) {
        delete g;
        delete art;
        return nullptr;
    }
    return art;
}

bool Layer::active() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->active();
}

bool Layer::hasArt() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->hasArt();
}

bool Layer::hasSelectedArt() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->hasSelectedArt();
}

void Layer::deselectArt() const
{
    if (nuv::plugin::Layer* i = __impl())
        i->deselectArt();
}

Color Layer::color() const
{
    nuv::plugin::Layer* i = __impl();
    return i ? Color(i->color()) : Color::black();
}

void Layer::setColor(Color const& color)
{
    if (nuv::plugin::Layer* i = __impl())
        i->setColor(nuv::plugin::Color(color.r, color.g, color.b, color.opacity));
}

Layer* Layer::parent() const
{
    nuv::plugin::Layer* i = __impl();
    // wrap returns null both at an end of the tree and when the new Layer cannot adopt the
    // implementation.
    return i ? wrap(i->parent()) : nullptr;
}

Layer* Layer::firstChild() const
{
    nuv::plugin::Layer* i = __impl();
    return i ? wrap(i->firstChild()) : nullptr;
}

Layer* Layer::sibling() const
{
    nuv::plugin::Layer* i = __impl();
    return i ? wrap(i->sibling()) : nullptr;
}

Layer* Layer::priorSibling() const
{
    nuv::plugin::Layer* i = __impl();
    return i ? wrap(i->priorSibling()) : nullptr;
}

Layer* Layer::nextPreorderLayer() const
{
    nuv::plugin::Layer* i = __impl();
    return i ? wrap(i->nextPreorderLayer()) : nullptr;
}

bool Layer::preview() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->preview();
}

void Layer::setPreview(bool preview)
{
    if (nuv::plugin::Layer* i = __impl())
        i->setPreview(preview);
}

bool Layer::printed() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->printed();
}

void Layer::setPrinted(bool printed)
{
    if (nuv::plugin::Layer* i = __impl())
        i->setPrinted(printed);
}

bool Layer::dimsPlacedImages() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->dimsPlacedImages();
}

void Layer::setDimsPlacedImages(bool dims)
{
    if (nuv::plugin::Layer* i = __impl())
        i->setDimsPlacedImages(dims);
}

bool Layer::convertToGroup()
{
    nuv::plugin::Layer* i = __impl();
    AILayerSuite* s = nuv::plugin::acquireSuite<AILayerSuite>();
    // Any missing suite entry ends the attempt before the host is asked to change anything.
    if (!i || !s || !s->GetLayerParent || !s->GetLayerFirstChild || !s->ChangeLayerToGroup)
        return false;
    AILayerHandle handle = i->layerHandle();
    AILayerHandle parent = nullptr, child = nullptr;
    // A top-level layer has no parent, so the host error and the null parent both give false.
    if (s->GetLayerParent(handle, &parent) || !parent)
        return false;
    // A layer with any sublayer is refused; only a sublayer with no children converts.
    if (s->GetLayerFirstChild(handle, &child) || child)
        return false;
    if (s->ChangeLayerToGroup(handle, nullptr))
        return false;
    // The group art now belongs to the parent layer: a copy still holding this implementation
    // would otherwise find the parent through it (and could delete it with dispose()).
    i->__invalidate();
    __data->release();
    return true;
}

bool Layer::operator==(Layer const& other) const
{
    nuv::plugin::Layer* a = __impl();
    nuv::plugin::Layer* b = other.__impl();
    // Two empty layers are equal, and an empty and a non-empty one are not; otherwise equality is
    // the implementation's sameAs, not pointer identity.
    if (!a)
        return !b;
    return b && a->sameAs(b);
}

bool Layer::operator!=(Layer const& other) const { return !operator==(other); }

bool Layer::valid() const
{
    nuv::plugin::Layer* i = __impl();
    return i && i->valid();
}

Layer::Iterator Layer::begin() const { return Iterator(*this); }

// Iterator -----------------------------------------------------------------------------------

Layer::Iterator::Iterator(Layer const& layer) : __data(new __IntLayerIterData)
{
    // An empty start leaves no implementation iterator, so atEnd() is true at once.
    if (layer.isEmpty())
        return;
    // A registration of its own keeps the start's implementation alive as long as the iterator.
    __data->start = new Layer(layer);
    __data->iterator = __data->start->__impl()->begin();
}

Layer::Iterator::Iterator(Iterator const& other) : __data(new __IntLayerIterData)
{
    // The copy gets its own implementation iterator at the same position; a null one stays null.
    if (other.__data->iterator)
        __data->iterator = new nuv::plugin::LayerIterator(*other.__data->iterator);
}

Layer::Iterator& Layer::Iterator::operator=(Iterator const& other)
{
    // Without this check, deleting this iterator first would free the very one about to be copied.
    if (this == &other)
        return *this;
    delete __data->iterator;
    __data->iterator = other.__data->iterator ? new nuv::plugin::LayerIterator(*other.__data->iterator) : nullptr;
    return *this;
}

Layer::Iterator::~Iterator() { delete __data; }

Layer::Iterator& Layer::Iterator::operator++()
{
    if (__data->iterator)
        ++*__data->iterator;
    return *this;
}

Layer::Iterator& Layer::Iterator::operator--()
{
    if (__data->iterator)
        --*__data->iterator;
    return *this;
}

Layer::Iterator Layer::Iterator::operator++(int)
{
    // Postfix forms copy first, step this iterator, and return the copy at the old position.
    Iterator before(*this);
    ++*this;
    return before;
}

Layer::Iterator Layer::Iterator::operator--(int)
{
    Iterator before(*this);
    --*this;
    return before;
}

// Having no implementation iterator counts as being at the end.
bool Layer::Iterator::atEnd() const { return !__data->iterator || __data->iterator->atEnd(); }

Layer* Layer::Iterator::layer() const
{
    nuv::plugin::Layer* current = __data->iterator ? __data->iterator->layer() : nullptr;
    // The current layer is cloned so the returned Layer adopts an object separate from the one the
    // iterator holds.
    return current ? wrap(current->clone()) : nullptr;
}

bool Layer::Iterator::operator==(Iterator const& other) const
{
    nuv::plugin::LayerIterator* a = __data->iterator;
    nuv::plugin::LayerIterator* b = other.__data->iterator;
    // Two iterators without an implementation are equal; one with and one without are not.
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

bool Layer::Iterator::operator!=(Iterator const& other) const { return !(*this == other); }

}  // namespace core
}  // namespace nuv
