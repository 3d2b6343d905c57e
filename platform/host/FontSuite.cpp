#include "platform/host/FontSuite.h"

#include <cstring>

#include "platform/host/SuiteCatalogue.h"
#include "platform/system/UnicodeCodec.h"

struct __AIFontKey {
    const char* name;
};

namespace host {

namespace {

__AIFontKey gFonts[] = {{"Nuvola Sans"}, {"Nuvola Sans Bold"}, {"Nuvola Serif"}, {"Nuvola Mono"}, {"Étoile Script"}};
const ASInt32 kFontCount = (ASInt32)(sizeof gFonts / sizeof gFonts[0]);

AIErr countFonts(ASInt32* count)
{
    if (!count)
        return kSPBadParameterError;
    *count = kFontCount;
    return kNoErr;
}

AIErr indexFontList(ASInt32 index, AIFontKey* font)
{
    if (!font)
        return kSPBadParameterError;
    *font = index >= 0 && index < kFontCount ? &gFonts[index] : nullptr;
    return *font ? kNoErr : kSPBadParameterError;
}

AIErr getDefaultFont(ASInt32, AIFontKey* font)
{
    if (!font)
        return kSPBadParameterError;
    *font = &gFonts[0];
    return kNoErr;
}

AIErr getFontName(AIFontKey font, ASUnicode* name, ASInt32 maxLen)
{
    if (!font || !name || maxLen <= 0)
        return kSPBadParameterError;
    nuvsys::unicode::UTF32String chars;
    nuvsys::unicode::decodeUTF8(font->name, std::strlen(font->name), chars, true);
    nuvsys::unicode::UTF16String units;
    for (uint32_t c : chars)
        nuvsys::unicode::appendUTF16(c, units);
    ASInt32 n = 0;
    for (; n < maxLen && n < (ASInt32)units.size(); ++n)
        name[n] = units[n];
    if (n < maxLen)
        name[n] = 0;
    return kNoErr;
}

}  // namespace

void installFontSuite()
{
    AIFontSuite& s = suiteTable<AIFontSuite>();
    s.CountFonts = countFonts;
    s.IndexFontList = indexFontList;
    s.GetDefaultFont = getDefaultFont;
    s.GetFontName = getFontName;
}

std::vector<std::string> installedFontNames()
{
    std::vector<std::string> names;
    for (ASInt32 i = 0; i < kFontCount; ++i)
        names.push_back(gFonts[i].name);
    return names;
}

}  // namespace host
