/*
 * Implements the symbol suite over the current document's symbol resources and its art. Calls that
 * take a symbol handle go through find, which notes the call on the document and accepts only
 * resources of the symbol kind; the other calls note themselves through HostDocument::called. A
 * definition is a resource that holds one art handle, and an instance is art of the symbol type
 * that points back at its resource. Edit mode is a single editingSymbol per document, which Enter
 * sets and Exit or Apply clears.
 */
#include "platform/host/SymbolSuite.h"

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AISymbolSuite.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");
const AIErr kNoArtErr = nuvFourCC("ART?");
// A mask with only the symbol resource's bit, so resource lookups reject handles of any other
// resource kind.
const unsigned kSymbols = 1u << HostDocument::SymbolResource;

// d and r are set on every path: with no document the error is kNoDocumentErr and nothing is
// noted; otherwise a handle that d->resource does not find as a symbol gives kSPBadParameterError.
AIErr find(const char* function, AIPatternHandle handle, HostDocument*& d, HostDocument::Resource*& r)
{
    d = HostDocument::current();
    r = nullptr;
    if (!d)
        return kNoDocumentErr;
    d->noteCall(function);
    r = d->resource(handle, kSymbols);
    return r ? kNoErr : kSPBadParameterError;
}

AIErr syNewSymbolPattern(AIPatternHandle* symbol, AIArtHandle art, AISymbolRegistrationPoint registration,
                         ASBoolean, ASBoolean)
{
    HostDocument* d = HostDocument::current();
    // The output is cleared first, so it is null on every failure.
    if (symbol)
        *symbol = nullptr;
    if (!d)
        return kNoDocumentErr;
    d->noteCall("NewSymbolPattern");
    // Registration points are 1 through 9; the two trailing flags are not used.
    if (!symbol || registration < 1 || registration > 9)
        return kSPBadParameterError;
    // The art is checked before the resource is made, so a bad art handle leaves no resource
    // behind.
    if (!d->art(art))
        return kNoArtErr;
    AIPatternHandle made = static_cast<AIPatternHandle>(d->newResource(HostDocument::SymbolResource, "New Symbol"));
    // A resource whose art cannot be set is deleted again, so a failed call never leaves a symbol
    // without art.
    if (!d->setResourceArt(made, art)) {
        d->deleteResource(made);
        return kNoArtErr;
    }
    *symbol = made;
    return kNoErr;
}

AIErr syDeleteSymbolPattern(AIPatternHandle symbol)
{
    HostDocument* d;
    HostDocument::Resource* r;
    if (AIErr e = find("DeleteSymbolPattern", symbol, d, r))
        return e;
    d->deleteResource(symbol);
    return kNoErr;
}

ASBoolean syValidateSymbolPattern(AIPatternHandle symbol)
{
    HostDocument* d;
    HostDocument::Resource* r;
    // Any error from find, including a missing document, reads as false; the call is still noted
    // whenever a document exists.
    return find("ValidateSymbolPattern", symbol, d, r) == kNoErr;
}

AIErr syGetSymbolPatternArt(AIPatternHandle symbol, AIArtHandle* art)
{
    HostDocument* d;
    HostDocument::Resource* r;
    if (art)
        *art = nullptr;
    if (AIErr e = find("GetSymbolPatternArt", symbol, d, r))
        return e;
    if (!art)
        return kSPBadParameterError;
    // The definition's art must still exist in the document, not merely be recorded on the
    // resource.
    if (!r->art || !d->art(r->art))
        return kNoArtErr;
    *art = r->art;
    return kNoErr;
}

AIErr sySetSymbolPatternArt(AIPatternHandle symbol, AIArtHandle art, ASBoolean)
{
    HostDocument* d;
    HostDocument::Resource* r;
    if (AIErr e = find("SetSymbolPatternArt", symbol, d, r))
        return e;
    // The trailing flag is not used; whether the art is accepted is decided by setResourceArt.
    return d->setResourceArt(symbol, art) ? kNoErr : kSPBadParameterError;
}

AIErr syPlaceSymbolInstance(AIPatternHandle symbol, AIRealPoint center, ASInt16 paintOrder, AIArtHandle prep,
                            AIArtHandle* newArt)
{
    HostDocument* d;
    HostDocument::Resource* r;
    if (newArt)
        *newArt = nullptr;
    if (AIErr e = find("PlaceSymbolInstance", symbol, d, r))
        return e;
    // Paint orders 1 through 6 are accepted, and any prep given must be art of this document.
    if (!newArt || paintOrder < 1 || paintOrder > 6 || (prep && !d->art(prep)))
        return kSPBadParameterError;
    HostDocument::Art* def = r->art ? d->art(r->art) : nullptr;
    AIRealRect b = def ? def->bounds : AIRealRect{0, 0, 0, 0};
    float w = b.right - b.left, h = b.top - b.bottom;
    // The instance takes the definition's size centred on center: bounds left 0, top 20, right 40,
    // bottom 0 with center (100, 100) give left 80, top 110, right 120, bottom 90; a definition
    // with no art gives a zero-size rectangle at center.
    AIRealRect placed = {center.h - w / 2, center.v + h / 2, center.h + w / 2, center.v - h / 2};
    *newArt = d->newArt(kArtTypeSymbol, placed);
    HostDocument::Art* a = d->art(*newArt);
    // The instance records its symbol, paint order and prep whether or not placing it below
    // succeeds.
    a->symbol = symbol;
    a->paintOrder = paintOrder;
    a->prep = prep;
    // Art outside the tree (a free prep) leaves the instance unplaced; a place within its own
    // definition is refused.
    if (!d->placeArt(*newArt, paintOrder, prep) && prep && d->tree.holds(*newArt, prep)) {
        d->disposeArt(*newArt);
        *newArt = nullptr;
        return kSPBadParameterError;
    }
    return kNoErr;
}

AIErr syEnterSymbolEditMode(AIPatternHandle symbol, AIArtHandle instance)
{
    HostDocument* d;
    HostDocument::Resource* r;
    if (AIErr e = find("EnterSymbolEditMode", symbol, d, r))
        return e;
    if (instance) {
        HostDocument::Art* a = d->art(instance);
        // An instance that is given must be art of this symbol; a null instance enters editing
        // without one.
        if (!a || a->symbol != symbol)
            return kSPBadParameterError;
    }
    // Entering replaces any symbol already being edited, since a document holds only one.
    d->editingSymbol = symbol;
    return kNoErr;
}

ASBoolean sySymbolPatternIsBeingEdited(AIPatternHandle symbol)
{
    HostDocument* d;
    HostDocument::Resource* r;
    // A bad handle or a missing document reads as not being edited.
    if (find("SymbolPatternIsBeingEdited", symbol, d, r))
        return false;
    return d->editingSymbol == symbol;
}

AIErr syGetSymbolPatternOfSymbolArt(AIArtHandle art, AIPatternHandle* symbol)
{
    if (symbol)
        *symbol = nullptr;
    HostDocument* d = HostDocument::called("GetSymbolPatternOfSymbolArt");
    if (!d)
        return kNoDocumentErr;
    HostDocument::Art* a = d->art(art);
    // The art is resolved before the out pointer is checked, so a missing art gives kNoArtErr even
    // when the symbol pointer is null.
    if (!a)
        return kNoArtErr;
    // Art of any other type is refused rather than reported as having no symbol.
    if (!symbol || a->type != kArtTypeSymbol)
        return kSPBadParameterError;
    *symbol = a->symbol;
    return kNoErr;
}

AIErr sySetSymbolPatternOfSymbolArt(AIArtHandle art, AIPatternHandle symbol)
{
    HostDocument* d = HostDocument::called("SetSymbolPatternOfSymbolArt");
    if (!d)
        return kNoDocumentErr;
    HostDocument::Art* a = d->art(art);
    if (!a)
        return kNoArtErr;
    HostDocument::Resource* r = d->resource(symbol, kSymbols);
    // Only a symbol instance can be repointed, and only to a handle this document finds as a
    // symbol resource.
    if (a->type != kArtTypeSymbol || !r)
        return kSPBadParameterError;
    // The instance would hold the definition: refused when that holds the instance.
    if (r->art && d->tree.holds(r->art, art))
        return kSPBadParameterError;
    a->symbol = symbol;
    return kNoErr;
}

AIErr syCountSymbolPatterns(ASInt32* count, ASBoolean includeUnlisted)
{
    HostDocument* d = HostDocument::called("CountSymbolPatterns");
    if (!d)
        return kNoDocumentErr;
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt32)d->resourceCount(HostDocument::SymbolResource, includeUnlisted != 0);
    return kNoErr;
}

AIErr syGetNthSymbolPattern(ASInt32 n, AIPatternHandle* symbol, ASBoolean includeUnlisted)
{
    if (symbol)
        *symbol = nullptr;
    HostDocument* d = HostDocument::called("GetNthSymbolPattern");
    if (!d)
        return kNoDocumentErr;
    // Negative indices are refused here; an index the document has no symbol for leaves null and
    // is refused as well.
    if (!symbol || n < 0)
        return kSPBadParameterError;
    *symbol = static_cast<AIPatternHandle>(d->nthResource(HostDocument::SymbolResource, (size_t)n, includeUnlisted != 0));
    return *symbol ? kNoErr : kSPBadParameterError;
}

AIErr syCountSymbolPatternsFromDocument(ASInt32* count, AIDocumentHandle document)
{
    // This variant finds the document from its handle instead of using the current one.
    HostDocument* d = HostDocument::called(document, "CountSymbolPatternsFromDocument");
    if (!d)
        return kNoDocumentErr;
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt32)d->resourceCount(HostDocument::SymbolResource, true);
    return kNoErr;
}

AIErr syGetNthSymbolPatternFromDocument(ASInt32 n, AIPatternHandle* symbol, AIDocumentHandle document)
{
    if (symbol)
        *symbol = nullptr;
    HostDocument* d = HostDocument::called(document, "GetNthSymbolPatternFromDocument");
    if (!d)
        return kNoDocumentErr;
    if (!symbol || n < 0)
        return kSPBadParameterError;
    *symbol = static_cast<AIPatternHandle>(d->nthResource(HostDocument::SymbolResource, (size_t)n, true));
    return *symbol ? kNoErr : kSPBadParameterError;
}

ASBoolean syInSymbolEditingMode()
{
    HostDocument* d = HostDocument::called("InSymbolEditingMode");
    // Without a current document this reports false.
    return d && d->editingSymbol;
}

AIErr syExitSymbolEditMode()
{
    HostDocument* d = HostDocument::called("ExitSymbolEditMode");
    if (!d)
        return kNoDocumentErr;
    // Exiting when no symbol is being edited is an error.
    if (!d->editingSymbol)
        return kSPBadParameterError;
    d->editingSymbol = nullptr;
    return kNoErr;
}

// Leaves editing of the symbol being edited; the stand-in keeps no separate edit copy, so applying
// and dropping both leave the definition as it stands.
AIErr syApplySymbolEditModeChanges(AIPatternHandle symbol, ASBoolean)
{
    HostDocument* d;
    HostDocument::Resource* r;
    if (AIErr e = find("ApplySymbolEditModeChanges", symbol, d, r))
        return e;
    // Only the symbol being edited can have its changes applied; the trailing flag is not used.
    if (d->editingSymbol != symbol)
        return kSPBadParameterError;
    d->editingSymbol = nullptr;
    return kNoErr;
}

}  // namespace

// Points the symbol suite's table at these functions; registerCatalogue calls it.
void installSymbolSuite()
{
    AISymbolSuite& s = suiteTable<AISymbolSuite>();
    s.NewSymbolPattern = syNewSymbolPattern;
    s.DeleteSymbolPattern = syDeleteSymbolPattern;
    s.ValidateSymbolPattern = syValidateSymbolPattern;
    s.GetSymbolPatternArt = syGetSymbolPatternArt;
    s.SetSymbolPatternArt = sySetSymbolPatternArt;
    s.PlaceSymbolInstance = syPlaceSymbolInstance;
    s.EnterSymbolEditMode = syEnterSymbolEditMode;
    s.SymbolPatternIsBeingEdited = sySymbolPatternIsBeingEdited;
    s.GetSymbolPatternOfSymbolArt = syGetSymbolPatternOfSymbolArt;
    s.SetSymbolPatternOfSymbolArt = sySetSymbolPatternOfSymbolArt;
    s.CountSymbolPatterns = syCountSymbolPatterns;
    s.GetNthSymbolPattern = syGetNthSymbolPattern;
    s.CountSymbolPatternsFromDocument = syCountSymbolPatternsFromDocument;
    s.GetNthSymbolPatternFromDocument = syGetNthSymbolPatternFromDocument;
    s.InSymbolEditingMode = syInSymbolEditingMode;
    s.ExitSymbolEditMode = syExitSymbolEditMode;
    s.ApplySymbolEditModeChanges = syApplySymbolEditModeChanges;
}

}  // namespace host
