/*
 * Wraps the plug-in layer's hit result behind the public HitData. Each object owns a __IntHitData
 * whose impl points at a plug-in HitData; copy construction and assignment give the new object its
 * own copy of it. Every accessor reaches the result through __impl() and answers a neutral value
 * when there is none: -1 indices, 0.0, an empty point or null pointers. The art, bezier and text
 * range accessors also answer null unless the result reports a hit.
 */
#include "framework/core/art/HitData.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/geometry/nuvpluginBezier.h"
#include "framework/Sources/text/nuvpluginTextRange.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/IntHitData.h"
#include "framework/core/geometry/Bezier.h"
#include "framework/core/text/TextRange.h"
#include "framework/core/vocabulary/ArtConversions.h"

namespace nuv {
namespace core {

nuv::plugin::HitData* __accessImpl(HitData const& hit) { return hit.__impl(); }
HitData __accessCtor(nuv::plugin::HitData const& impl) { return HitData(impl); }

namespace {

// The non-zero HitType enumerators; any other value the plug-in reports, such as 25, is answered
// as NoHitType.
bool knownType(int type) { return type == 10 || type == 20 || type == 30 || type == 40 || type == 50; }

bool sameArt(nuv::plugin::Art* a, nuv::plugin::Art* b)
{
    // Two nulls count as the same art, and one null against a real art does not.
    if (!a || !b)
        return !a && !b;
    return a->sameAs(b);
}

bool sameBezier(nuv::plugin::Bezier* a, nuv::plugin::Bezier* b)
{
    if (!a || !b)
        return !a && !b;
    return a->sameAs(b);
}

}  // namespace

HitData::HitData() : __data(new __IntHitData()) {}

HitData::HitData(Art const* art, ArtboardPoint const& point, HitRequest request, double tolerance, bool inViewUnits)
    : __data(new __IntHitData())
{
    // A null art passes null to the plug-in test.
    nuv::plugin::Art* impl = art ? art->__impl() : nullptr;
    __data->impl = new nuv::plugin::HitData(impl, *__accessImpl(point), __pubHitRequestToIntHitRequest(request),
                                            tolerance, inViewUnits);
}

HitData::HitData(nuv::plugin::HitData const& impl) : __data(new __IntHitData(new nuv::plugin::HitData(impl))) {}

// An empty other gives an empty copy instead of dereferencing a null impl.
HitData::HitData(HitData const& other)
    : __data(new __IntHitData(other.__impl() ? new nuv::plugin::HitData(*other.__impl()) : nullptr))
{
}

HitData::~HitData() { delete __data; }

nuv::plugin::HitData* HitData::__impl() const { return __data ? __data->impl : nullptr; }

bool HitData::isEmpty() const { return __impl() == nullptr; }

HitData& HitData::operator=(HitData const& other)
{
    // Without this guard, the delete below would free the impl about to be copied.
    if (this == &other)
        return *this;
    // __data is kept and only its impl is replaced.
    delete __data->impl;
    __data->impl = other.__impl() ? new nuv::plugin::HitData(*other.__impl()) : nullptr;
    return *this;
}

bool HitData::operator==(HitData const& other) const
{
    if (!__data || !other.__data)
        return !__data && !other.__data;
    nuv::plugin::HitData* a = __impl();
    nuv::plugin::HitData* b = other.__impl();
    if (!a || !b)
        return !a && !b;
    // Both sides sharing one impl match without the field-by-field comparison.
    if (a == b)
        return true;
    // Art and bezier are matched with sameAs, not by pointer, so separate plug-in objects for the
    // same art still count as equal.
    return a->request() == b->request() && a->hit() == b->hit() && a->hitType() == b->hitType() &&
           sameArt(a->art(), b->art()) && a->segPointIndex() == b->segPointIndex() &&
           a->segIndex() == b->segIndex() && a->tValue() == b->tValue() && a->point() == b->point() &&
           sameBezier(a->bezier(), b->bezier());
}

bool HitData::operator!=(HitData const& other) const { return !(*this == other); }

HitRequest HitData::request() const
{
    nuv::plugin::HitData* i = __impl();
    return i ? __intHitRequestToPubHitRequest(i->request()) : HitRequest(0);
}

bool HitData::hit() const
{
    nuv::plugin::HitData* i = __impl();
    return i && i->hit();
}

HitData::HitType HitData::hitType() const
{
    nuv::plugin::HitData* i = __impl();
    // The raw plug-in value is cast only after knownType accepts it.
    return i && knownType(i->hitType()) ? HitType(i->hitType()) : NoHitType;
}

std::unique_ptr<Art> HitData::art() const
{
    nuv::plugin::HitData* i = __impl();
    if (!i || !i->hit() || !i->art())
        return nullptr;
    // The caller gets a clone, so the result keeps its own art.
    nuv::plugin::Art* clone = i->art()->clone();
    std::unique_ptr<Art> out(new Art(clone));
    // If the wrapper is empty, the clone is deleted here and the caller gets null.
    if (out->isEmpty()) {
        delete clone;
        return nullptr;
    }
    return out;
}

short HitData::segPointIndex() const
{
    nuv::plugin::HitData* i = __impl();
    // -1 is the answer for an empty result.
    return i ? i->segPointIndex() : short(-1);
}

short HitData::segIndex() const
{
    nuv::plugin::HitData* i = __impl();
    return i ? i->segIndex() : short(-1);
}

double HitData::tValue() const
{
    nuv::plugin::HitData* i = __impl();
    return i ? i->tValue() : 0.0;
}

ArtboardPoint HitData::point() const
{
    nuv::plugin::HitData* i = __impl();
    return i ? __accessCtor(i->point()) : ArtboardPoint();
}

std::unique_ptr<Bezier> HitData::bezier() const
{
    nuv::plugin::HitData* i = __impl();
    nuv::plugin::Bezier* b = i && i->hit() ? i->bezier() : nullptr;
    // A copy owned by the caller; the result's own bezier stays with it.
    return b ? std::unique_ptr<Bezier>(new Bezier(*b)) : nullptr;
}

std::unique_ptr<TextRange> HitData::textRange() const
{
    nuv::plugin::HitData* i = __impl();
    nuv::plugin::TextRange* r = i && i->hit() ? i->textRange() : nullptr;
    return r ? std::unique_ptr<TextRange>(new TextRange(*r)) : nullptr;
}

bool HitData::snapForHit(ArtboardPoint& p) const
{
    nuv::plugin::HitData* i = __impl();
    // An empty result leaves p untouched and answers false.
    if (!i)
        return false;
    nuv::plugin::ArtboardPoint ip = *__accessImpl(p);
    bool snapped = i->snapForHit(ip);
    // p is overwritten with the plug-in's point even when snapped is false.
    p = __accessCtor(ip);
    return snapped;
}

bool HitData::snapForHitType(HitType type, ArtboardPoint& p) const
{
    nuv::plugin::HitData* i = __impl();
    if (!i)
        return false;
    nuv::plugin::ArtboardPoint ip = *__accessImpl(p);
    // A type knownType rejects is passed to the plug-in as 0.
    bool snapped = i->snapForHitType(nuv::plugin::HitData::HitType(knownType(type) ? int(type) : 0), ip);
    p = __accessCtor(ip);
    return snapped;
}

}  // namespace core
}  // namespace nuv
