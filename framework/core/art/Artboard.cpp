/*
 * Wraps one host artboard: every Artboard owns a data object that shares, adopts or assigns an
 * implementation, and each query answers a neutral value (empty rect, origin 0,0, empty name,
 * false) when there is none. dispose() removes the host artboard and retires its registry entry.
 * allArtObjects walks every layer of the current document and collects the art whose bounds
 * without stroke overlap the artboard, descending into groups.
 */
#include "framework/core/art/Artboard.h"

#include <memory>

#include "framework/core/art/Art.h"
#include "framework/core/art/ArtType.h"
#include "framework/core/art/CurrentDocument.h"
#include "framework/core/art/IntArtboardData.h"
#include "framework/core/art/Layer.h"
#include "framework/core/dispatch/Illustrator.h"

namespace nuv {
namespace core {

nuv::plugin::Artboard* __accessImpl(Artboard const& artboard) { return artboard.__impl(); }

Artboard __accessCtor(nuv::plugin::Artboard*& impl) { return Artboard(impl); }

Artboard::Artboard() : _data(new __IntArtboardData) {}

Artboard::Artboard(Artboard const& other) : _data(new __IntArtboardData) { _data->share(*other._data); }

Artboard::Artboard(nuv::plugin::Artboard*& impl) : _data(new __IntArtboardData)
{
    _data->adopt(impl, &nuv::plugin::Artboard::artboardID);
}

Artboard::~Artboard() { delete _data; }

Artboard& Artboard::operator=(Artboard const& other)
{
    _data->assign(*other._data);
    return *this;
}

nuv::plugin::Artboard* Artboard::__impl() const { return _data->impl(); }

bool Artboard::isEmpty() const { return __impl() == nullptr; }

bool Artboard::valid() const
{
    nuv::plugin::Artboard* impl = __impl();
    return impl && impl->valid();
}

bool Artboard::dispose()
{
    nuv::plugin::Artboard* impl = __impl();
    // A failed host dispose returns false and keeps the registry entry.
    if (!impl || !impl->dispose())
        return false;
    // The index now belongs to the artboard that moved up: live look-ups start their own entry.
    if (__IntArtboardData::Wrapper* w = _data->wrapper)
        __IntArtboardData::Registry::retire(w->key);
    return true;
}

bool Artboard::operator==(Artboard const& other) const
{
    nuv::plugin::Artboard* a = __impl();
    nuv::plugin::Artboard* b = other.__impl();
    // Two empty artboards are equal and an empty one never equals a bound one; otherwise sameAs
    // decides, not pointer identity.
    if (!a)
        return !b;
    return b && a->sameAs(b);
}

bool Artboard::operator!=(Artboard const& other) const { return !operator==(other); }

ArtboardRect Artboard::bounds() const
{
    nuv::plugin::Artboard* impl = __impl();
    return impl ? ArtboardRect(impl->bounds()) : ArtboardRect();
}

void Artboard::setBounds(ArtboardRect const& bounds)
{
    if (nuv::plugin::Artboard* impl = __impl())
        impl->setBounds(*__accessImpl(bounds));
}

ArtboardPoint Artboard::rulerOrigin() const
{
    nuv::plugin::Artboard* impl = __impl();
    return impl ? ArtboardPoint(impl->rulerOrigin()) : ArtboardPoint(0, 0);
}

void Artboard::setRulerOrigin(ArtboardPoint const& origin)
{
    if (nuv::plugin::Artboard* impl = __impl())
        impl->setRulerOrigin(*__accessImpl(origin));
}

std::string Artboard::name() const
{
    nuv::plugin::Artboard* impl = __impl();
    return impl ? impl->name() : std::string();
}

void Artboard::setName(std::string const& name)
{
    if (nuv::plugin::Artboard* impl = __impl())
        impl->setName(name);
}

bool Artboard::active() const
{
    nuv::plugin::Artboard* impl = __impl();
    return impl && impl->active();
}

std::vector<Art*> Artboard::allArtObjects() const
{
    std::vector<Art*> out;
    Illustrator* app = Illustrator::instance();
    CurrentDocument* doc = app ? app->currentDocument() : nullptr;
    // Without an artboard, app, current document or document handle the vector is empty; the
    // caller owns and must delete every Art put in it.
    if (!__impl() || !doc || !doc->aiDocumentHandle())
        return out;
    // Bounds are read once, so every layer is tested against the same rectangle.
    ArtboardRect rect = bounds();
    unsigned int count = doc->layerCount();
    for (unsigned int i = 0; i < count; ++i) {
        // Layer and group objects are freed at the end of each pass; an index that yields no layer
        // or no group is skipped.
        std::unique_ptr<Layer> layer(doc->layerAtIndex(i));
        if (!layer)
            continue;
        std::unique_ptr<Art> group(layer->group());
        if (group)
            __checkArtAgainstArtboard(rect, *group, out);
    }
    return out;
}

void __checkArtAgainstArtboard(ArtboardRect const& rect, Art const& art, std::vector<Art*>& out)
{
    // Art whose no-stroke bounds miss the rectangle is dropped with all its children, so a group
    // lying outside is never descended.
    if (!art.noStrokeBounds().overlaps(rect))
        return;
    // Only GroupArtType is descended and the group itself is not collected; any other type is
    // collected whole. Example: a group with one child inside and one outside yields just the
    // inside child.
    if (art.artType() != GroupArtType) {
        out.push_back(new Art(art));
        return;
    }
    // The first child starts a sibling walk over all members; a group with no children adds
    // nothing.
    std::unique_ptr<Art> child(art.firstChild());
    if (!child)
        return;
    for (Art::Iterator it = child->begin(); !it.atEnd(); ++it) {
        std::unique_ptr<Art> member(it.art());
        if (member)
            __checkArtAgainstArtboard(rect, *member, out);
    }
}

}  // namespace core
}  // namespace nuv
