/*
 * Wraps each host call that makes art, a symbol or pattern definition, a mask, a layer or a
 * document, and after a successful call reports what was made to __IntArtBeneath. Each method
 * fetches its suite entry through call(), answers kSPSuiteNotFoundError when it is missing, and
 * otherwise makes the host call. The host's error always goes back unchanged, whether or not a
 * report was made. madeArt, madeDefinition and opening share one rule: they report only on a zero
 * error. expand is the exception in how it finds what was made: it looks for the art that carries
 * the identifier it was given.
 */
#include "framework/core/art/IntArtMade.h"

#include "framework/Sources/art/nuvpluginUID.h"
#include "framework/core/art/IntArtBeneath.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIArtSuite.h"
#include "platform/sdk/AILayerSuite.h"
#include "platform/sdk/AIMaskSuite.h"
#include "platform/sdk/AIPatternSuite.h"

namespace nuv {
namespace core {

namespace {

// The suite's call, or null when the host has none.
template <typename S, typename F>
F call(F S::*fn)
{
    S* s = nuv::plugin::acquireSuite<S>();
    // Null both when the suite cannot be acquired and when the suite lacks this entry, so callers
    // test one pointer for either case.
    return s ? s->*fn : nullptr;
}

// What the host made, when it made art: art and what is below it.
AIErr madeArt(AIErr err, AIArtHandle* made)
{
    // A null made leaves no handle to report; the error still goes back exactly as the host gave
    // it.
    if (!err && made)
        __IntArtBeneath::__madeNew(*made);
    return err;
}

AIErr madeDefinition(AIErr err, AIPatternHandle pattern)
{
    if (!err)
        __IntArtBeneath::__madeNewDefinition(pattern);
    return err;
}

// A document made or opened by open(made), which answers the host's error.
template <typename Open>
AIErr opening(AIDocumentHandle* made, Open open)
{
    // The Opening object is made before the host call and lives until return, so it spans the
    // whole open; opened() is called on it only when the host succeeded and filled made.
    __IntArtBeneath::Opening opening;
    AIErr err = open(made);
    if (!err && made)
        opening.opened(*made);
    return err;
}

}  // namespace

AIErr __IntArtMade::newArt(ASInt16 type, ASInt16 order, AIArtHandle prep, AIArtHandle* made)
{
    auto fn = call(&AIArtSuite::NewArt);
    return fn ? madeArt(fn(type, order, prep, made), made) : kSPSuiteNotFoundError;
}

AIErr __IntArtMade::duplicateArt(AIArtHandle art, ASInt16 order, AIArtHandle prep, AIArtHandle* made)
{
    auto fn = call(&AIArtSuite::DuplicateArt);
    return fn ? madeArt(fn(art, order, prep, made), made) : kSPSuiteNotFoundError;
}

AIErr __IntArtMade::newPointText(ASInt16 order, AIArtHandle prep, AITextOrientation orientation, AIRealPoint anchor,
                                 AIArtHandle* made)
{
    auto fn = call(&AITextFrameSuite::NewPointText);
    return fn ? madeArt(fn(order, prep, orientation, anchor, made), made) : kSPSuiteNotFoundError;
}

AIErr __IntArtMade::placeSymbolInstance(AIPatternHandle symbol, AIRealPoint center, ASInt16 order, AIArtHandle prep,
                                        AIArtHandle* made)
{
    auto fn = call(&AISymbolSuite::PlaceSymbolInstance);
    return fn ? madeArt(fn(symbol, center, order, prep, made), made) : kSPSuiteNotFoundError;
}

AIErr __IntArtMade::newSymbol(AIPatternHandle* made, AIArtHandle art, AISymbolRegistrationPoint registration,
                              ASBoolean enableGuides, ASBoolean keepArt)
{
    auto fn = call(&AISymbolSuite::NewSymbolPattern);
    if (!fn)
        return kSPSuiteNotFoundError;
    AIErr err = fn(made, art, registration, enableGuides, keepArt);
    // When made is null there is no definition to name, so the error is returned without a report;
    // on a host error madeDefinition reports nothing either.
    return made ? madeDefinition(err, *made) : err;
}

AIErr __IntArtMade::setSymbolArt(AIPatternHandle symbol, AIArtHandle art, ASBoolean keepTransforms)
{
    auto fn = call(&AISymbolSuite::SetSymbolPatternArt);
    // The definition reported is the existing symbol, whose art the host call replaced.
    return fn ? madeDefinition(fn(symbol, art, keepTransforms), symbol) : kSPSuiteNotFoundError;
}

AIErr __IntArtMade::setPatternArt(AIPatternHandle pattern, AIArtHandle art)
{
    auto fn = call(&AIPatternSuite::SetPattern);
    return fn ? madeDefinition(fn(pattern, art), pattern) : kSPSuiteNotFoundError;
}

AIErr __IntArtMade::expand(AIArtHandle art, AIExpandFlagValue flags, ASInt32 steps, nuv::plugin::UID* id,
                           AIArtHandle* result)
{
    // Cleared first so that every failure path, including a missing suite, leaves result null.
    if (result)
        *result = nullptr;
    auto fn = call(&AIExpandSuite::Expand);
    if (!fn)
        return kSPSuiteNotFoundError;
    AIErr err = fn(art, flags, steps);
    if (err)
        return err;
    // The art carrying id is looked up only after the host call; without id there is nothing to
    // look for, so result ends null even on success.
    AIArtHandle to = id ? id->artHandle() : nullptr;
    // Art that kept its handle was not made anew.
    if (to && to != art)
        __IntArtBeneath::__madeNew(to);
    if (result)
        *result = to;
    return err;
}

AIErr __IntArtMade::place(AIPlaceRequestData& request)
{
    auto fn = call(&AIPlacedSuite::ExecPlaceRequest);
    // request.newArt is passed by address, so the pointer is never null here, and a successful
    // place always reports whatever the host wrote into it.
    return fn ? madeArt(fn(request), &request.newArt) : kSPSuiteNotFoundError;
}

AIErr __IntArtMade::createMask(AIArtHandle art)
{
    auto fn = call(&AIMaskSuite::CreateMask);
    if (!fn)
        return kSPSuiteNotFoundError;
    AIErr err = fn(art);
    // The mask is reported under the masked art's own handle.
    if (!err)
        __IntArtBeneath::__madeNewMask(art);
    return err;
}

AIErr __IntArtMade::copyMask(AIArtHandle from, AIArtHandle to)
{
    auto fn = call(&AIMaskSuite::Copy);
    if (!fn)
        return kSPSuiteNotFoundError;
    AIErr err = fn(from, to);
    // Only the receiving art, to, is reported.
    if (!err)
        __IntArtBeneath::__madeNewMask(to);
    return err;
}

AIErr __IntArtMade::insertLayer(AILayerHandle prep, ASInt16 order, AILayerHandle* made)
{
    auto fn = call(&AILayerSuite::InsertLayer);
    if (!fn)
        return kSPSuiteNotFoundError;
    AIErr err = fn(prep, order, made);
    // The new layer is reported only when the host succeeded and the caller asked for the handle.
    if (!err && made)
        __IntArtBeneath::__madeNewLayer(*made);
    return err;
}

AIErr __IntArtMade::newDocument(::ai::UnicodeString& preset, AINewDocumentPreset* settings, ActionDialogStatus status,
                                AIDocumentHandle* made)
{
    auto fn = call(&AIDocumentListSuite::New);
    // The lambda captures the arguments by reference; opening calls it before returning, so the
    // references never outlive the arguments.
    return fn ? opening(made, [&](AIDocumentHandle* d) { return fn(preset, settings, status, d); })
              : kSPSuiteNotFoundError;
}

AIErr __IntArtMade::openDocument(const char* path, AIColorModel colorModel, ActionDialogStatus status,
                                 ASBoolean forceCopy, AIDocumentHandle* made)
{
    auto fn = call(&AIDocumentListSuite::Open);
    return fn ? opening(made, [&](AIDocumentHandle* d) { return fn(path, colorModel, status, forceCopy, d); })
              : kSPSuiteNotFoundError;
}

}  // namespace core
}  // namespace nuv
