/*
 * Public Pattern handles. Each one holds a private record that adopts a plugin Pattern into the
 * registry keyed by its host handle, so copies and later wrappers for one handle share one
 * implementation. Every method fetches that implementation through _impl(). When there is none, it
 * answers an empty string, false, null, a default rect or type 0. Edit-mode calls skip the wrapper
 * and ask the host pattern suite directly, using the pattern's handle.
 */
#include "framework/core/paint/Pattern.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/core/art/Art.h"
#include "framework/core/paint/IntPattData.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace core {

nuv::plugin::Pattern* __accessImpl(Pattern const& pattern) { return pattern._impl(); }

Pattern __accessCtor(nuv::plugin::Pattern*& impl) { return Pattern(impl); }

Pattern::Pattern() : __data(new __IntPattData) {}

// adopt receives impl by reference and may rewrite it; Symbol's constructor relies on this for its
// own pointer.
Pattern::Pattern(nuv::plugin::Pattern*& impl) : __data(new __IntPattData)
{
    nuv::plugin::acquireSuite<AIPatternSuite>();
    __data->adopt(impl, &nuv::plugin::Pattern::patternHandle);
}

// A copy shares other's record contents instead of making a new host pattern, so both report the
// same handle.
Pattern::Pattern(Pattern const& other) : __data(new __IntPattData) { __data->share(*other.__data); }

Pattern::~Pattern() { delete __data; }

Pattern Pattern::create()
{
    nuv::plugin::Pattern* impl = nuv::plugin::Pattern::create();
    Pattern p(impl);
    // When no implementation was bound, impl, possibly null, is deleted here so the plugin object
    // is not leaked.
    if (p.isEmpty())
        delete impl;
    return p;
}

nuv::plugin::Pattern* Pattern::_impl() const { return __data ? __data->impl() : nullptr; }

Pattern& Pattern::operator=(Pattern const& other)
{
    if (this != &other)
        __data->assign(*other.__data);
    return *this;
}

bool Pattern::dispose()
{
    nuv::plugin::Pattern* i = _impl();
    return i && i->dispose();
}

void* Pattern::aiPatternHandle() const
{
    nuv::plugin::Pattern* i = _impl();
    return i ? i->patternHandle() : nullptr;
}

bool Pattern::isEmpty() const { return _impl() == nullptr; }

bool Pattern::valid() const
{
    nuv::plugin::Pattern* i = _impl();
    return i && i->valid();
}

Pattern::Type Pattern::patternType() const
{
    nuv::plugin::Pattern* i = _impl();
    // Type(0) matches none of the named values, so callers can tell an empty or unrecognised
    // pattern apart.
    if (!i)
        return Type(0);
    switch (i->patternType()) {
    case nuv::plugin::Pattern::FillPatternType:
        return FillPatternType;
    case nuv::plugin::Pattern::SymbolPatternType:
        return SymbolPatternType;
    case nuv::plugin::Pattern::BrushPatternType:
        return BrushPatternType;
    default:
        return Type(0);
    }
}

bool Pattern::operator==(Pattern const& other) const
{
    nuv::plugin::Pattern* mine = _impl();
    // An empty Pattern equals only one whose record has no wrapper; otherwise the host handles
    // decide.
    if (!mine)
        return other.__data->wrapper == nullptr;
    nuv::plugin::Pattern* theirs = other._impl();
    if (!theirs)
        return false;
    return mine->patternHandle() == theirs->patternHandle();
}

bool Pattern::operator!=(Pattern const& other) const { return !operator==(other); }

Art* Pattern::sourceArt() const
{
    nuv::plugin::Pattern* i = _impl();
    nuv::plugin::Art* art = i ? i->sourceArt() : nullptr;
    if (!art)
        return nullptr;
    // The caller owns the new Art; a pattern without source art gives null.
    return new Art(art);
}

void Pattern::setSourceArt(Art const& art)
{
    nuv::plugin::Pattern* i = _impl();
    if (i)
        i->setSourceArt(__accessLive(&art));
}

std::string Pattern::name() const
{
    nuv::plugin::Pattern* i = _impl();
    return i ? i->name() : "";
}

void Pattern::setName(std::string const& name)
{
    if (nuv::plugin::Pattern* i = _impl())
        i->setName(name);
}

ArtboardRect Pattern::bounds() const
{
    nuv::plugin::Pattern* i = _impl();
    return i ? __accessCtor(i->bounds()) : ArtboardRect();
}

bool Pattern::isBeingEdited() const
{
    AIPatternSuite* s = nuv::plugin::acquireSuite<AIPatternSuite>();
    if (!_impl() || !s)
        return false;
    // The host may write the pattern being edited into the copy.
    AIPatternHandle h = static_cast<AIPatternHandle>(aiPatternHandle());
    return s->GetPatternEditMode(&h, nullptr) != 0;
}

bool Pattern::setBeingEdited(Art const*)
{
    AIPatternSuite* s = nuv::plugin::acquireSuite<AIPatternSuite>();
    if (!_impl() || !s)
        return false;
    // The art argument is not used here; Symbol's override passes it to the host.
    return s->EnterPatternEditMode(static_cast<AIPatternHandle>(aiPatternHandle())) == kNoErr;
}

}  // namespace core
}  // namespace nuv
