/*
 * Lets plug-ins create named colours in the current document and read back a colour's definition
 * and name. Each call is counted on the current document first; with no current document every
 * call fails with kNoDocumentErr. New colours must have a readable, non-empty name and a
 * four-colour, three-colour or Lab kind.
 */
#include "platform/host/CustomColorSuite.h"

#include <string>

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AICustomColorSuite.h"

namespace host {

namespace {

// This suite's own errors, for a name already taken and for no current document.
const AIErr kNameInUseErr = nuvFourCC("NUSE");
const AIErr kNoDocumentErr = nuvFourCC("DOC?");

HostDocument* document(const char* function)
{
    HostDocument* d = HostDocument::current();
    if (d)
        d->noteCall(function);
    return d;
}

AIErr ccNewCustomColor(AICustomColor* color, AIUnicodeStringRef name, AICustomColorHandle* customColor)
{
    HostDocument* d = document("NewCustomColor");
    // The out is cleared before any check, so the caller sees null after every failure.
    if (customColor)
        *customColor = nullptr;
    if (!d)
        return kNoDocumentErr;
    std::string text;
    // An unreadable or empty name is rejected before the kind is looked at.
    if (!color || !customColor || !readHostString(name, text) || text.empty())
        return kSPBadParameterError;
    if (color->kind != kCustomFourColor && color->kind != kCustomThreeColor && color->kind != kCustomLabColor)
        return kSPBadParameterError;
    *customColor = d->newNamedColor(*color, text);
    // A null from newNamedColor is reported as the name being in use.
    return *customColor ? kNoErr : kNameInUseErr;
}

AIErr ccGetCustomColor(AICustomColorHandle customColor, AICustomColor* color)
{
    HostDocument* d = document("GetCustomColor");
    if (!d)
        return kNoDocumentErr;
    HostDocument::NamedColor* c = d->namedColor(customColor);
    // An unknown handle or a missing out is rejected, after the document check.
    if (!c || !color)
        return kSPBadParameterError;
    *color = c->definition;
    return kNoErr;
}

AIErr ccGetCustomColorName(AICustomColorHandle customColor, AIUnicodeStringRef* name)
{
    HostDocument* d = document("GetCustomColorName");
    if (name)
        *name = nullptr;
    if (!d)
        return kNoDocumentErr;
    HostDocument::NamedColor* c = d->namedColor(customColor);
    if (!c || !name)
        return kSPBadParameterError;
    // The name goes back as a new host string; an error from makeHostString is passed on.
    return makeHostString(c->name, name);
}

}  // namespace

void installCustomColorSuite()
{
    AICustomColorSuite& s = suiteTable<AICustomColorSuite>();
    s.NewCustomColor = ccNewCustomColor;
    s.GetCustomColor = ccGetCustomColor;
    s.GetCustomColorName = ccGetCustomColorName;
}

}  // namespace host
