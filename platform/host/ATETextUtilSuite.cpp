// "AI ATE Text Util Suite": the current font, over the font list of "AI Font Suite".
#include "platform/host/FontSuite.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIATETextUtilSuite.h"

namespace host {

namespace {

AIErr tuGetCurrentFont(AIFontKey* font)
{
    if (HostDocument* d = HostDocument::current())
        d->noteCall("GetCurrentFont");
    if (!font)
        return kSPBadParameterError;
    *font = currentFont();
    return *font ? kNoErr : nuvFourCC("FNT?");
}

AIErr tuSetCurrentFont(AIFontKey font)
{
    if (HostDocument* d = HostDocument::current())
        d->noteCall("SetCurrentFont");
    return setCurrentFont(font) ? kNoErr : kSPBadParameterError;
}

}  // namespace

void installATETextUtilSuite()
{
    AIATETextUtilSuite& s = suiteTable<AIATETextUtilSuite>();
    s.GetCurrentFont = tuGetCurrentFont;
    s.SetCurrentFont = tuSetCurrentFont;
}

}  // namespace host
