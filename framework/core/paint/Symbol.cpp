/*
 * Public Symbol handles built on Pattern's record and registry. Each symbol operation gets the
 * shared implementation through __symbol(), a dynamic_cast that gives null when the registered
 * wrapper is a plain pattern's. In that case the operation answers false or null. Edit-mode calls
 * go to the host symbol suite, and placed instances and source art come back as new Art objects
 * the caller owns.
 */
#include "framework/core/paint/Symbol.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/paint/nuvpluginPattern.h"
#include "framework/Sources/paint/nuvpluginSymbol.h"
#include "framework/core/art/Art.h"
#include "framework/core/paint/IntPattData.h"
#include "framework/core/vocabulary/ArtConversions.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace core {

Symbol __accessCtor(nuv::plugin::Symbol*& impl) { return Symbol(impl); }

Symbol::Symbol() : Pattern() {}

Symbol::Symbol(nuv::plugin::Symbol*& impl) : Pattern()
{
    nuv::plugin::acquireSuite<AISymbolSuite>();
    nuv::plugin::Pattern* p = impl;
    // On success impl is rewritten to the registered wrapper, cast back; it becomes null when that
    // wrapper is not a symbol's.
    if (__data->adopt(p, &nuv::plugin::Pattern::patternHandle))
        impl = dynamic_cast<nuv::plugin::Symbol*>(p);
}

Symbol::Symbol(Symbol const& other) : Pattern(other) {}

Symbol::~Symbol() {}

Symbol Symbol::create(Art const& art)
{
    nuv::plugin::Art* a = __accessLive(&art);
    // An art with no live implementation gives an empty Symbol without asking the host.
    if (!a)
        return Symbol();
    nuv::plugin::Symbol* impl = nuv::plugin::Symbol::create(a);
    // Kept because the constructor can rewrite impl; the original object is the one to delete when
    // adoption fails.
    nuv::plugin::Symbol* passed = impl;
    Symbol s(impl);
    if (s.isEmpty())
        delete passed;
    return s;
}

// Null both for an empty Symbol and for one bound to a wrapper that is not a symbol's.
nuv::plugin::Symbol* Symbol::__symbol() const { return dynamic_cast<nuv::plugin::Symbol*>(_impl()); }

bool Symbol::dispose()
{
    nuv::plugin::Symbol* s = __symbol();
    return s && s->dispose();
}

bool Symbol::valid() const
{
    nuv::plugin::Symbol* s = __symbol();
    return s && s->valid();
}

Art* Symbol::sourceArt() const
{
    nuv::plugin::Symbol* s = __symbol();
    nuv::plugin::Art* art = s ? s->sourceArt() : nullptr;
    if (!art)
        return nullptr;
    return new Art(art);
}

void Symbol::setSourceArt(Art const& art)
{
    if (nuv::plugin::Symbol* s = __symbol())
        s->setSourceArt(__accessLive(&art));
}

bool Symbol::isBeingEdited() const
{
    AISymbolSuite* suite = nuv::plugin::acquireSuite<AISymbolSuite>();
    if (!__symbol() || !suite)
        return false;
    return suite->SymbolPatternIsBeingEdited(static_cast<AIPatternHandle>(aiPatternHandle())) != 0;
}

bool Symbol::setBeingEdited(Art const* art)
{
    AISymbolSuite* suite = nuv::plugin::acquireSuite<AISymbolSuite>();
    if (!__symbol() || !suite)
        return false;
    return suite->EnterSymbolEditMode(static_cast<AIPatternHandle>(aiPatternHandle()),
                                      __liveHandle(art)) == kNoErr;
}

Symbol& Symbol::operator=(Symbol const& other)
{
    Pattern::operator=(other);
    return *this;
}

bool Symbol::operator==(Symbol const& other) const
{
    nuv::plugin::Symbol* mine = __symbol();
    // A Symbol whose implementation is not a symbol's also takes this branch, like an empty one.
    if (!mine)
        return other.__data->wrapper == nullptr;
    nuv::plugin::Pattern* theirs = other._impl();
    if (!theirs)
        return false;
    // theirs is not cast, so only the host handles are compared.
    return mine->patternHandle() == theirs->patternHandle();
}

bool Symbol::operator!=(Symbol const& other) const { return !operator==(other); }

Art* Symbol::newInstance(ArtboardPoint const& point, PaintOrder order, Art const* prep) const
{
    nuv::plugin::Symbol* s = __symbol();
    if (!s)
        return nullptr;
    // The public paint order is translated to the internal one before the plugin places the
    // instance.
    nuv::plugin::Art* art = s->newInstance(*__accessImpl(point), __pubPaintOrderToIntPaintOrder(order),
                                           __accessLive(prep));
    if (!art)
        return nullptr;
    return new Art(art);
}

}  // namespace core
}  // namespace nuv
