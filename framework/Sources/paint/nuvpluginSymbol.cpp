/*
 * Specialises Pattern for symbols: validation, deletion, reading and replacing the definition art
 * and placing instances go through the symbol suite or the core art helpers, while the handle and
 * the valid flag are Pattern's. As there, art to be replaced or deleted is gathered first and
 * retired only after the host call succeeds.
 */
#include "framework/Sources/paint/nuvpluginSymbol.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/core/art/IntArtBeneath.h"
#include "framework/core/art/IntArtMade.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

namespace {

AISymbolSuite* suite() { return acquireSuite<AISymbolSuite>(); }

// Registration at the centre of the art.
const AISymbolRegistrationPoint kCenterRegistration = 5;

}  // namespace

Symbol::Symbol() : Pattern(nullptr)
{
    acquireSuite<AISymbolSuite>();
    // Pattern's setup leaves the flag set, so it is cleared here: this object stands for no
    // symbol.
    _valid = false;
}

Symbol::Symbol(void* const& handle) : Pattern(handle) { acquireSuite<AISymbolSuite>(); }

Symbol::Symbol(Symbol const& other) : Pattern(other) { acquireSuite<AISymbolSuite>(); }

Symbol::Symbol(Art* art) : Pattern(nullptr)
{
    acquireSuite<AISymbolSuite>();
    _valid = false;
    AISymbolSuite* s = suite();
    if (!art || !s)
        return;
    AIPatternHandle h = nullptr;
    // Made by the core helper from the art's handle with centre registration; valid only on
    // success with a non-null handle.
    _valid = nuv::core::__IntArtMade::newSymbol(&h, art->artHandle(), kCenterRegistration, 0, 0) == kNoErr && h;
    _handle = h;
}

Symbol::~Symbol() {}

Symbol* Symbol::create(Art* art) { return art ? new Symbol(art) : nullptr; }

Pattern* Symbol::clone() const { return new Symbol(*this); }

bool Symbol::dispose()
{
    AISymbolSuite* s = suite();
    if (!_valid || !s)
        return false;
    // The definition and every instance go with the symbol.
    nuv::core::__IntArtBeneath beneath;
    beneath.gatherPattern(__h());
    // On failure nothing is retired and the wrapper stays valid.
    if (s->DeleteSymbolPattern(__h()) != kNoErr)
        return false;
    _valid = false;
    beneath.retire();
    return true;
}

bool Symbol::valid()
{
    AISymbolSuite* s = suite();
    if (!_valid || !s)
        return false;
    _valid = s->ValidateSymbolPattern(__h()) != 0;
    return _valid;
}

Art* Symbol::sourceArt() const
{
    AISymbolSuite* s = suite();
    AIArtHandle art = nullptr;
    if (!_valid || !s || s->GetSymbolPatternArt(__h(), &art) != kNoErr || !art)
        return nullptr;
    return new Art(art);
}

void Symbol::setSourceArt(Art* art)
{
    AISymbolSuite* s = suite();
    if (!_valid || !s || !art)
        return;
    // The old definition goes, with everything below it.
    nuv::core::__IntArtBeneath beneath;
    AIArtHandle definition = nullptr;
    // The definition is gathered only when the suite offers the call and the call succeeds.
    if (s->GetSymbolPatternArt && !s->GetSymbolPatternArt(__h(), &definition))
        beneath.gather(definition, true);
    if (nuv::core::__IntArtMade::setSymbolArt(__h(), art->artHandle(), 0) == kNoErr)
        beneath.retire();
}

Art* Symbol::newInstance(ArtboardPoint const& point, AIPaintOrder order, Art* prep) const
{
    AISymbolSuite* s = suite();
    if (!_valid || !s)
        return nullptr;
    AIArtHandle art = nullptr;
    // The paint order is narrowed to the host's 16-bit type and prep's handle, or null, goes with
    // it; a failure or no placed art gives null.
    if (nuv::core::__IntArtMade::placeSymbolInstance(__h(), point.toAIRealPoint(), (ASInt16)order,
                                                     prep ? prep->artHandle() : nullptr, &art) != kNoErr ||
        !art)
        return nullptr;
    return Art::__made(art);
}

}  // namespace plugin
}  // namespace nuv
