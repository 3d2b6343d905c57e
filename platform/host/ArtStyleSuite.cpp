// "AI Art Style Suite": the style of art. Applying a style marks the art's style active.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIArtStyleSuite.h"

namespace host {

namespace {

// The out-value is cleared before the lookup, so a failed call leaves null rather than stale data.
// An unknown art reports findArt's error even when style is also null.
AIErr asGetArtStyle(AIArtHandle art, AIArtStyleHandle* style)
{
    if (style)
        *style = nullptr;
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("GetArtStyle", art, d, n))
        return e;
    if (!style)
        return kSPBadParameterError;
    *style = n->style;
    return kNoErr;
}

AIErr asSetArtStyle(AIArtHandle art, AIArtStyleHandle style)
{
    HostDocument* d;
    ArtNode* n;
    if (AIErr e = findArt("SetArtStyle", art, d, n))
        return e;
    // Only a style that the document's isArtStyle accepts can be attached; otherwise the art keeps
    // its old style and attributes.
    if (!d->isArtStyle(style))
        return kSPBadParameterError;
    n->style = style;
    // Sets the active-style bit and clears the simple-style bit in one expression, leaving every
    // other attribute bit as it was.
    n->attributes = (n->attributes | kArtAttrActiveStyle) & ~kArtAttrSimpleStyle;
    return kNoErr;
}

// Null when no document answers for this function name or the handle is not in its style list;
// each caller turns null into kSPBadParameterError.
StyleRecord* record(const char* function, AIArtStyleHandle style)
{
    HostDocument* d = HostDocument::called(function);
    return d ? d->styles.style(style) : nullptr;
}

AIErr asGetArtStyleName(AIArtStyleHandle style, AIUnicodeStringRef* name, ASBoolean* isUnnamed)
{
    StyleRecord* r = record("GetArtStyleName", style);
    if (!r)
        return kSPBadParameterError;
    // Both out-pointers are optional; isUnnamed is true exactly when the stored name is the empty
    // string.
    if (isUnnamed)
        *isUnnamed = r->name.empty();
    return name ? makeHostString(r->name, name) : kNoErr;
}

AIErr asSetArtStyleName(AIArtStyleHandle style, AIUnicodeStringRef name)
{
    StyleRecord* r = record("SetArtStyleName", style);
    std::string text;
    // Short-circuiting means readHostString runs only for a known style; a failed read leaves the
    // old name in place.
    if (!r || !readHostString(name, text))
        return kSPBadParameterError;
    r->name = text;
    return kNoErr;
}

ASBoolean asValidateArtStyle(AIArtStyleHandle style) { return record("ValidateArtStyle", style) != nullptr; }

AIErr asGetArtStyleType(AIArtStyleHandle style, ASInt16* type)
{
    StyleRecord* r = record("GetArtStyleType", style);
    if (!r || !type)
        return kSPBadParameterError;
    *type = r->type;
    return kNoErr;
}

AIErr asGetArtStyleAttributes(AIArtStyleHandle style, ASUInt32 mask, ASUInt32* attributes)
{
    StyleRecord* r = record("GetArtStyleAttributes", style);
    if (!r || !attributes)
        return kSPBadParameterError;
    *attributes = r->attributes & mask;
    return kNoErr;
}

// The model of an open document, counting a call there.
AIErr asCountDocumentArtStyles(ASInt32* count, AIDocumentHandle document)
{
    HostDocument* d = HostDocument::called(document, "CountDocumentArtStyles");
    if (!d)
        return nuvFourCC("DOC?");
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt32)d->styles.size();
    return kNoErr;
}

AIErr asGetNthDocumentArtStyle(ASInt32 index, AIArtStyleHandle* style, AIDocumentHandle document)
{
    if (style)
        *style = nullptr;
    HostDocument* d = HostDocument::called(document, "GetNthDocumentArtStyle");
    if (!d)
        return nuvFourCC("DOC?");
    // Valid indices are 0 to size-1; the negative test runs first, before the cast to size_t.
    if (!style || index < 0 || (size_t)index >= d->styles.size())
        return kSPBadParameterError;
    *style = d->styles.nth((size_t)index);
    return kNoErr;
}

}  // namespace

void installArtStyleSuite()
{
    AIArtStyleSuite& s = suiteTable<AIArtStyleSuite>();
    s.CountDocumentArtStyles = asCountDocumentArtStyles;
    s.GetNthDocumentArtStyle = asGetNthDocumentArtStyle;
    s.GetArtStyle = asGetArtStyle;
    s.SetArtStyle = asSetArtStyle;
    s.GetArtStyleName = asGetArtStyleName;
    s.SetArtStyleName = asSetArtStyleName;
    s.ValidateArtStyle = asValidateArtStyle;
    s.GetArtStyleType = asGetArtStyleType;
    s.GetArtStyleAttributes = asGetArtStyleAttributes;
}

}  // namespace host
