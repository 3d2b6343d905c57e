/*
 * Implements the pattern calls over the current document's resources. Most calls find the
 * document, record the call name on it and resolve the handle among pattern, symbol and brush
 * pattern resources. A resource holds an art handle that can outlive its art, so each read checks
 * that the art still resolves in the document. Edit mode is one handle kept on the document:
 * EnterPatternEditMode sets it, GetPatternEditMode reports it and EndPatternEditMode clears it.
 * Counting and indexing cover pattern resources alone, while handle lookups accept all three
 * kinds.
 */
#include "platform/host/PatternSuite.h"

#include <string>

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIPatternSuite.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");
const AIErr kNoArtErr = nuvFourCC("ART?");
// Any handle of these three resource kinds passes find, so DeletePattern, SetPatternName and the
// others also act on symbols and brush patterns.
const unsigned kPatternSpace = (1u << HostDocument::PatternResource) | (1u << HostDocument::SymbolResource) |
                               (1u << HostDocument::BrushPatternResource);

// r is set to null first so that callers see null on any failure. With no document, it returns
// before noteCall. An unknown handle gives a bad parameter error.
AIErr find(const char* function, AIPatternHandle handle, HostDocument*& d, HostDocument::Resource*& r)
{
    d = HostDocument::current();
    r = nullptr;
    if (!d)
        return kNoDocumentErr;
    d->noteCall(function);
    r = d->resource(handle, kPatternSpace);
    return r ? kNoErr : kSPBadParameterError;
}

AIErr paNewPattern(AIPatternHandle* pattern)
{
    HostDocument* d = HostDocument::current();
    // The output is cleared before the document check, so every failure leaves it null.
    if (pattern)
        *pattern = nullptr;
    if (!d)
        return kNoDocumentErr;
    d->noteCall("NewPattern");
    if (!pattern)
        return kSPBadParameterError;
    *pattern = static_cast<AIPatternHandle>(d->newResource(HostDocument::PatternResource, "New Pattern"));
    return kNoErr;
}

AIErr paDeletePattern(AIPatternHandle pattern)
{
    HostDocument* d;
    HostDocument::Resource* r;
    if (AIErr e = find("DeletePattern", pattern, d, r))
        return e;
    d->deleteResource(pattern);
    return kNoErr;
}

AIErr paGetPattern(AIPatternHandle pattern, AIArtHandle* art)
{
    HostDocument* d;
    HostDocument::Resource* r;
    if (art)
        *art = nullptr;
    if (AIErr e = find("GetPattern", pattern, d, r))
        return e;
    if (!art)
        return kSPBadParameterError;
    // Both a missing art handle and one that no longer names art in the document give kNoArtErr.
    if (!r->art || !d->art(r->art))
        return kNoArtErr;
    *art = r->art;
    return kNoErr;
}

AIErr paSetPattern(AIPatternHandle pattern, AIArtHandle art)
{
    HostDocument* d;
    HostDocument::Resource* r;
    if (AIErr e = find("SetPattern", pattern, d, r))
        return e;
    // setResourceArt decides whether the art is taken; a refusal becomes a bad parameter error.
    return d->setResourceArt(pattern, art) ? kNoErr : kSPBadParameterError;
}

AIErr paGetPatternName(AIPatternHandle pattern, AIUnicodeStringRef* name)
{
    HostDocument* d;
    HostDocument::Resource* r;
    if (name)
        *name = nullptr;
    if (AIErr e = find("GetPatternName", pattern, d, r))
        return e;
    return name ? makeHostString(r->name, name) : kSPBadParameterError;
}

AIErr paSetPatternName(AIPatternHandle pattern, AIUnicodeStringRef name)
{
    HostDocument* d;
    HostDocument::Resource* r;
    if (AIErr e = find("SetPatternName", pattern, d, r))
        return e;
    std::string text;
    // When the string can't be read, the old name is kept.
    if (!readHostString(name, text))
        return kSPBadParameterError;
    r->name = text;
    return kNoErr;
}

ASBoolean paValidatePattern(AIPatternHandle pattern)
{
    HostDocument* d;
    HostDocument::Resource* r;
    // True only when there is a document and the handle resolves in the pattern space; every error
    // becomes false.
    return find("ValidatePattern", pattern, d, r) == kNoErr;
}

AIErr paGetPatternTileBounds(AIPatternHandle pattern, AIRealRect* bounds)
{
    HostDocument* d;
    HostDocument::Resource* r;
    if (AIErr e = find("GetPatternTileBounds", pattern, d, r))
        return e;
    if (!bounds)
        return kSPBadParameterError;
    // The tile is the bounds kept on the document's record for the resource's art.
    HostDocument::Art* a = r->art ? d->art(r->art) : nullptr;
    if (!a)
        return kNoArtErr;
    *bounds = a->bounds;
    return kNoErr;
}

AIErr paEnterPatternEditMode(AIPatternHandle pattern)
{
    HostDocument* d;
    HostDocument::Resource* r;
    if (AIErr e = find("EnterPatternEditMode", pattern, d, r))
        return e;
    // Entering again replaces the handle being edited without ending the earlier edit.
    d->editingPattern = pattern;
    return kNoErr;
}

ASBoolean paGetPatternEditMode(AIPatternHandle* pattern, AIRealMatrix* matrix)
{
    HostDocument* d = HostDocument::current();
    if (!d)
        return false;
    d->noteCall("GetPatternEditMode");
    // With patternModeWithoutPattern set, edit mode is reported and neither output is written.
    if (d->patternModeWithoutPattern)
        return true;
    if (!d->editingPattern)
        return false;
    if (pattern)
        *pattern = d->editingPattern;
    // The matrix given back is always the identity.
    if (matrix)
        *matrix = AIRealMatrix{1, 0, 0, 1, 0, 0};
    return true;
}

// The stand-in keeps no separate edit copy: applying and dropping both leave the pattern as it stands.
AIErr paEndPatternEditMode(AIPatternHandle pattern, ASBoolean)
{
    HostDocument* d = HostDocument::called("EndPatternEditMode");
    if (!d)
        return kNoDocumentErr;
    // A null pattern ends whatever is being edited. Ending with no edit under way, or with a
    // different pattern, is rejected. The second argument is ignored.
    if (!d->editingPattern || (pattern && pattern != d->editingPattern))
        return kSPBadParameterError;
    d->editingPattern = nullptr;
    return kNoErr;
}

AIErr paCountPatterns(ASInt32* count)
{
    HostDocument* d = HostDocument::called("CountPatterns");
    if (!d)
        return kNoDocumentErr;
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt32)d->resourceCount(HostDocument::PatternResource, true);
    return kNoErr;
}

AIErr paGetNthPattern(ASInt32 n, AIPatternHandle* pattern)
{
    if (pattern)
        *pattern = nullptr;
    HostDocument* d = HostDocument::called("GetNthPattern");
    if (!d)
        return kNoDocumentErr;
    if (!pattern || n < 0)
        return kSPBadParameterError;
    *pattern = static_cast<AIPatternHandle>(d->nthResource(HostDocument::PatternResource, (size_t)n, true));
    // An index past the end gives back null and a bad parameter error.
    return *pattern ? kNoErr : kSPBadParameterError;
}

}  // namespace

void installPatternSuite()
{
    AIPatternSuite& s = suiteTable<AIPatternSuite>();
    s.NewPattern = paNewPattern;
    s.DeletePattern = paDeletePattern;
    s.GetPattern = paGetPattern;
    s.SetPattern = paSetPattern;
    s.GetPatternName = paGetPatternName;
    s.SetPatternName = paSetPatternName;
    s.ValidatePattern = paValidatePattern;
    s.GetPatternTileBounds = paGetPatternTileBounds;
    s.EnterPatternEditMode = paEnterPatternEditMode;
    s.GetPatternEditMode = paGetPatternEditMode;
    s.EndPatternEditMode = paEndPatternEditMode;
    s.CountPatterns = paCountPatterns;
    s.GetNthPattern = paGetNthPattern;
}

}  // namespace host
