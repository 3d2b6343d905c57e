/*
 * Reads and changes an art object's opacity mask through the host's mask suite. Each getter and
 * setter opens a MaskRef, which fetches the mask reference and releases it when the operation
 * ends. The get and set helpers choose the suite function through a member pointer, so one null
 * check covers every flag. Creating, deleting and copying a mask gather the art tied to a mask
 * with __IntArtBeneath and retire it only after the host call succeeds.
 */
#include "framework/core/art/IntArtMade.h"
#include "framework/core/art/MaskArt.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/core/art/Art.h"
#include "framework/core/art/IntArtBeneath.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIMaskSuite.h"

namespace nuv {
namespace core {

namespace {

AIMaskSuite* maskSuite() { return nuv::plugin::acquireSuite<AIMaskSuite>(); }

// The art's mask reference for the length of one operation; given back on every path.
class MaskRef {
public:
    // ref stays null when the art has no live handle, when the suite or GetMask is missing, or
    // when GetMask returns a non-zero error, so a null ref is the single sign of no mask.
    explicit MaskRef(Art const* art) : ref(nullptr), s(maskSuite())
    {
        ArtObject* h = __liveHandle(art);
        if (!h || !s || !s->GetMask || s->GetMask(h, &ref))
            ref = nullptr;
    }
    ~MaskRef()
    {
        // ref can only be non-null when s was found in the constructor, so s is not null here.
        if (ref && s->Release)
            s->Release(ref);
    }
    AIMaskRef ref;
    AIMaskSuite* s;

private:
    // Declared and never defined, so no copy can release the same reference a second time.
    MaskRef(MaskRef const&);
    MaskRef& operator=(MaskRef const&);
};

bool get(Art const* art, ASBoolean (*AIMaskSuite::*f)(AIMaskRef))
{
    MaskRef m(art);
    // f is a member pointer into the suite; the test m.s->*f skips an empty suite slot, and art
    // without a mask answers false.
    return m.ref && m.s->*f && (m.s->*f)(m.ref);
}

void set(Art const* art, AIErr (*AIMaskSuite::*f)(AIMaskRef, ASBoolean), bool on)
{
    MaskRef m(art);
    if (m.ref && m.s->*f)
        (m.s->*f)(m.ref, on);
}

}  // namespace

// Acquires the suite up front; the pointer is not kept, and every operation acquires it again.
MaskArt::MaskArt(Art* art) : _art(art) { maskSuite(); }

MaskArt::~MaskArt() {}

// The temporary MaskRef gives its reference back at the end of this expression.
bool MaskArt::exists() const { return MaskRef(_art).ref != nullptr; }

bool MaskArt::create()
{
    ArtObject* h = __liveHandle(_art);
    if (!h)
        return false;
    // A mask the art already has counts as success, and the host is not asked to make another.
    if (exists())
        return true;
    // createMask returns a host error code, where 0 means success.
    return !__IntArtMade::createMask(h);
}

bool MaskArt::dispose()
{
    ArtObject* h = __liveHandle(_art);
    if (!h)
        return false;
    if (!exists())
        return true;
    AIMaskSuite* s = maskSuite();
    // The mask's art goes with it.
    __IntArtBeneath beneath;
    // Gathered before the deletion, while the mask still leads to its art; retire runs only after
    // DeleteMask returns 0.
    beneath.gatherMask(h);
    if (!s || !s->DeleteMask || s->DeleteMask(h))
        return false;
    beneath.retire();
    return true;
}

bool MaskArt::linked() const { return get(_art, &AIMaskSuite::GetLinked); }

void MaskArt::setLinked(bool linked) { set(_art, &AIMaskSuite::SetLinked, linked); }

bool MaskArt::enabled() const
{
    MaskRef m(_art);
    // The host stores a disabled flag, so the answer is its negation; art without a mask reads as
    // not enabled.
    return m.ref && m.s->GetDisabled && !m.s->GetDisabled(m.ref);
}

// Example: setEnabled(true) sends SetDisabled(false).
void MaskArt::setEnabled(bool enabled) { set(_art, &AIMaskSuite::SetDisabled, !enabled); }

bool MaskArt::inverted() const { return get(_art, &AIMaskSuite::GetInverted); }

void MaskArt::setInverted(bool inverted) { set(_art, &AIMaskSuite::SetInverted, inverted); }

bool MaskArt::clipped() const { return get(_art, &AIMaskSuite::GetClipping); }

void MaskArt::setClipped(bool clipped) { set(_art, &AIMaskSuite::SetClipping, clipped); }

bool MaskArt::copy(Art const& target) const
{
    ArtObject* h = __liveHandle(_art);
    // An empty target is turned away before any handle lookup.
    ArtObject* to = target.isEmpty() ? nullptr : __liveHandle(&target);
    AIMaskSuite* s = maskSuite();
    if (!h || !to || !s || !s->Copy)
        return false;
    // A mask the target had goes, with its art.
    __IntArtBeneath beneath;
    beneath.gatherMask(to);
    // copyMask returns non-zero on failure, and in that case the target's gathered art is not
    // retired.
    if (__IntArtMade::copyMask(h, to))
        return false;
    beneath.retire();
    return true;
}

Art* MaskArt::maskArt() const
{
    MaskRef m(_art);
    ArtObject* h = m.ref && m.s->GetArt ? m.s->GetArt(m.ref) : nullptr;
    if (!h)
        return nullptr;
    nuv::plugin::Art* impl = new nuv::plugin::Art(h);
    Art* out = new Art(__accessCtor(impl));
    // When the wrapper comes out empty, both new objects are deleted and null is returned;
    // otherwise the caller owns out.
    if (out->isEmpty()) {
        delete impl;
        delete out;
        return nullptr;
    }
    return out;
}

}  // namespace core
}  // namespace nuv
