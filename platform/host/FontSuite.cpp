#include "platform/host/FontSuite.h"

#include <cstring>
#include <deque>
#include <memory>

#include "platform/host/SuiteCatalogue.h"
#include "platform/system/UnicodeCodec.h"

struct __AIFontKey {
    std::string name;
};

namespace host {

namespace {

const std::vector<std::string>& standardFonts()
{
    static const std::vector<std::string> names{"Nuvola Sans", "Nuvola Sans Bold", "Nuvola Serif", "Nuvola Mono",
                                                "Étoile Script"};
    return names;
}

// Every key ever handed out stays valid: the plug-in may still hold one after the list changes.
std::deque<std::unique_ptr<__AIFontKey>>& allKeys()
{
    static std::deque<std::unique_ptr<__AIFontKey>> keys;
    return keys;
}

std::vector<__AIFontKey*> gFonts;
__AIFontKey* gDefault = nullptr;

AIErr countFonts(ASInt32* count)
{
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt32)gFonts.size();
    return kNoErr;
}

AIErr indexFontList(ASInt32 index, AIFontKey* font)
{
    if (!font)
        return kSPBadParameterError;
    *font = index >= 0 && index < (ASInt32)gFonts.size() ? gFonts[(size_t)index] : nullptr;
    return *font ? kNoErr : kSPBadParameterError;
}

AIErr getDefaultFont(ASInt32, AIFontKey* font)
{
    if (!font)
        return kSPBadParameterError;
    *font = gDefault;
    return gDefault ? kNoErr : kSPBadParameterError;
}

AIErr getFontName(AIFontKey font, ASUnicode* name, ASInt32 maxLen)
{
    if (!font || !name || maxLen <= 0)
        return kSPBadParameterError;
    nuvsys::unicode::UTF32String chars;
    nuvsys::unicode::decodeUTF8(font->name.data(), font->name.size(), chars, true);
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

void setInstalledFonts(std::vector<std::string> const& names, size_t defaultIndex)
{
    gFonts.clear();
    for (std::string const& name : names) {
        allKeys().push_back(std::unique_ptr<__AIFontKey>(new __AIFontKey{name}));
        gFonts.push_back(allKeys().back().get());
    }
    gDefault = defaultIndex < gFonts.size() ? gFonts[defaultIndex] : nullptr;
}

void installFontSuite()
{
    AIFontSuite& s = suiteTable<AIFontSuite>();
    s.CountFonts = countFonts;
    s.IndexFontList = indexFontList;
    s.GetDefaultFont = getDefaultFont;
    s.GetFontName = getFontName;
    setInstalledFonts(standardFonts(), 0);
}

std::vector<std::string> installedFontNames()
{
    std::vector<std::string> names;
    for (__AIFontKey* key : gFonts)
        names.push_back(key->name);
    return names;
}

}  // namespace host
