/*
 * Serves the font suite over gFonts, the installed list, whose entries point into allKeys. That
 * store only grows, so keys handed out earlier stay valid after the list is replaced. Typefaces
 * live in a similar store, and addTypeface links each font to a typeface and a style index. Every
 * suite function first records its name in gCalls. installFontSuite resets those counts, installs
 * the five standard fonts with the first as default and clears the current font. Text-engine font
 * objects made by fontFromFontKey carry their key, which fontKeyFromFont reads back.
 */
#include "platform/host/FontSuite.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <memory>

#include "platform/host/CallCounter.h"
#include "platform/host/HostState.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/TextEngine.h"
#include "platform/system/UnicodeCodec.h"

// Names are UTF-8; typeface stays null and style 0 until addTypeface places the font in a
// typeface.
struct __AIFontKey {
    std::string name;
    std::string familyName;
    std::string styleName;
    AIFontInfo info = AIFontInfo();
    bool infoFails = false;
    _t_AITypefaceKey* typeface = nullptr;
    ASInt16 style = 0;
};

struct _t_AITypefaceKey {
    std::string name;
    std::vector<AIFontKey> styles;
};

namespace host {

namespace {

const std::vector<std::string>& standardFonts()
{
    static const auto* names = new std::vector<std::string>{"Nuvola Sans", "Nuvola Sans Bold", "Nuvola Serif",
                                                             "Nuvola Mono", "Étoile Script"};
    return *names;
}

// Every key ever handed out stays valid: the plug-in may still hold one after the list changes.
std::deque<std::unique_ptr<__AIFontKey>>& allKeys()
{
    static auto* keys = new std::deque<std::unique_ptr<__AIFontKey>>;
    return *keys;
}

std::deque<std::unique_ptr<_t_AITypefaceKey>>& allTypefaces()
{
    static auto* typefaces = new std::deque<std::unique_ptr<_t_AITypefaceKey>>;
    return *typefaces;
}

// gDefault and gCurrent point into allKeys, so both stay valid across setInstalledFonts; a null
// gCurrent means the default is current.
HostState<std::vector<__AIFontKey*>> gFonts;
__AIFontKey* gDefault = nullptr;
__AIFontKey* gCurrent = nullptr;
HostState<CallCounter> gCalls;

void note(const char* function) { gCalls->note(function); }

AIErr countFonts(ASInt32* count)
{
    note("CountFonts");
    if (!count)
        return kSPBadParameterError;
    *count = (ASInt32)gFonts->size();
    return kNoErr;
}

AIErr indexFontList(ASInt32 index, AIFontKey* font)
{
    note("IndexFontList");
    if (!font)
        return kSPBadParameterError;
    *font = index >= 0 && index < (ASInt32)gFonts->size() ? (*gFonts)[(size_t)index] : nullptr;
    return *font ? kNoErr : kSPBadParameterError;
}

AIErr getDefaultFont(ASInt32, AIFontKey* font)
{
    note("GetDefaultFont");
    if (!font)
        return kSPBadParameterError;
    *font = gDefault;
    // With no default, the null key goes out together with an error.
    return gDefault ? kNoErr : kSPBadParameterError;
}

// Writes at most maxLen units of the UTF-8 text as UTF-16, and a terminator when there is room.
AIErr writeUnicode(std::string const& utf8, ASUnicode* out, ASInt32 maxLen)
{
    if (!out || maxLen <= 0)
        return kSPBadParameterError;
    // UTF-8 is decoded to code points and then encoded as UTF-16, so characters beyond the basic
    // plane take two units, while "Étoile Script" takes 13.
    nuvsys::unicode::UTF32String chars;
    nuvsys::unicode::decodeUTF8(utf8.data(), utf8.size(), chars, true);
    nuvsys::unicode::UTF16String units;
    for (uint32_t c : chars)
        nuvsys::unicode::appendUTF16(c, units);
    ASInt32 n = 0;
    for (; n < maxLen && n < (ASInt32)units.size(); ++n)
        out[n] = units[n];
    // With maxLen 13, "Étoile Script" fills the buffer exactly and gets no terminator; with maxLen
    // 5 the caller gets "Étoil", also unterminated.
    if (n < maxLen)
        out[n] = 0;
    return kNoErr;
}

AIErr getFontName(AIFontKey font, ASUnicode* name, ASInt32 maxLen)
{
    note("GetFontName");
    return font ? writeUnicode(font->name, name, maxLen) : kSPBadParameterError;
}

AIErr getFontFamilyName(AIFontKey font, ASUnicode* name, ASInt32 maxLen)
{
    note("GetFontFamilyName");
    return font ? writeUnicode(font->familyName, name, maxLen) : kSPBadParameterError;
}

AIErr getFontStyleName(AIFontKey font, ASUnicode* name, ASInt32 maxLen)
{
    note("GetFontStyleName");
    return font ? writeUnicode(font->styleName, name, maxLen) : kSPBadParameterError;
}

AIErr countTypefaceStyles(AITypefaceKey typeface, ASInt32* count)
{
    note("CountTypefaceStyles");
    if (!typeface || !count)
        return kSPBadParameterError;
    *count = (ASInt32)typeface->styles.size();
    return kNoErr;
}

AIErr indexTypefaceStyleList(AITypefaceKey typeface, ASInt32 index, AIFontKey* font)
{
    note("IndexTypefaceStyleList");
    if (font)
        *font = nullptr;
    if (!typeface || !font || index < 0 || index >= (ASInt32)typeface->styles.size())
        return kSPBadParameterError;
    *font = typeface->styles[(size_t)index];
    return kNoErr;
}

AIErr typefaceAndStyleFromFontKey(AIFontKey font, AITypefaceKey* typeface, ASInt16* style)
{
    note("TypefaceAndStyleFromFontKey");
    if (!font || !typeface || !style)
        return kSPBadParameterError;
    *typeface = font->typeface;
    *style = font->style;
    // The outputs are written even when the font has no typeface, so the caller gets a null
    // typeface, the style index and an error together.
    return font->typeface ? kNoErr : kSPBadParameterError;
}

AIErr getFontInfo(AIFontKey font, AIFontInfo* info)
{
    note("GetFontInfo");
    if (!font || !info)
        return kSPBadParameterError;
    if (font->infoFails) {
        // A host that fails halfway leaves what it had written.
        std::memset(info, 0x5A, sizeof(AIFontInfo));
        return nuvFourCC("FNT!");
    }
    *info = font->info;
    return kNoErr;
}

AIErr getTypefaceName(AITypefaceKey typeface, char* name, ASInt32 maxLen)
{
    note("GetTypefaceName");
    if (!typeface || !name || maxLen <= 0)
        return kSPBadParameterError;
    // Counts bytes, not characters, and adds a terminator only when fewer than maxLen bytes were
    // copied.
    ASInt32 n = std::min<ASInt32>(maxLen, (ASInt32)typeface->name.size());
    std::memcpy(name, typeface->name.data(), (size_t)n);
    if (n < maxLen)
        name[n] = 0;
    return kNoErr;
}

AIErr fontFromFontKey(AIFontKey font, ATE::FontRef* fontRef)
{
    note("FontFromFontKey");
    if (fontRef)
        *fontRef = nullptr;
    if (!font || !fontRef)
        return kSPBadParameterError;
    text::TextObject o;
    // The engine object keeps the key so that fontKeyFromFont can give it back; the reference goes
    // to the caller.
    o.more().font = font;
    *fontRef = static_cast<ATE::FontRef>(text::TextEngine::instance().create(text::Kind::Font, o));
    return kNoErr;
}

AIErr fontKeyFromFont(ATE::FontRef fontRef, AIFontKey* font)
{
    note("FontKeyFromFont");
    if (font)
        *font = nullptr;
    text::TextObject* o = text::TextEngine::instance().object(fontRef, text::Kind::Font);
    if (!o || !font)
        return kSPBadParameterError;
    *font = static_cast<AIFontKey>(o->more().font);
    // A font object without a key, such as one from newFontRefWithoutKey, answers FNT? and a null
    // key.
    return *font ? kNoErr : nuvFourCC("FNT?");
}

}  // namespace

void setInstalledFonts(std::vector<std::string> const& names, size_t defaultIndex)
{
    gFonts->clear();
    for (std::string const& name : names) {
        // Each name makes a new key and never reuses an earlier one, so a name given twice yields
        // two distinct fonts; these keys carry only a name, with empty family and style names and
        // a value-initialized info record.
        allKeys().push_back(std::unique_ptr<__AIFontKey>(new __AIFontKey));
        allKeys().back()->name = name;
        gFonts->push_back(allKeys().back().get());
    }
    // With an index out of range there is no default, so getDefaultFont fails and currentFont is
    // null until a default is set.
    gDefault = defaultIndex < gFonts->size() ? (*gFonts)[defaultIndex] : nullptr;
}

void installFontSuite()
{
    AIFontSuite& s = suiteTable<AIFontSuite>();
    s.CountFonts = countFonts;
    s.IndexFontList = indexFontList;
    s.CountTypefaceStyles = countTypefaceStyles;
    s.IndexTypefaceStyleList = indexTypefaceStyleList;
    s.TypefaceAndStyleFromFontKey = typefaceAndStyleFromFontKey;
    s.GetFontInfo = getFontInfo;
    s.GetDefaultFont = getDefaultFont;
    s.GetTypefaceName = getTypefaceName;
    s.FontFromFontKey = fontFromFontKey;
    s.FontKeyFromFont = fontKeyFromFont;
    s.GetFontName = getFontName;
    s.GetFontFamilyName = getFontFamilyName;
    s.GetFontStyleName = getFontStyleName;
    // Counts are reset before the standard fonts go in, and gCurrent is cleared, so currentFont
    // answers the first standard font.
    gCalls->reset();
    setInstalledFonts(standardFonts(), 0);
    gCurrent = nullptr;
}

AIFontKey currentFont() { return gCurrent ? gCurrent : gDefault; }

bool setCurrentFont(AIFontKey font)
{
    // Searching allKeys rather than gFonts accepts a key from an earlier list that is no longer
    // installed.
    for (auto const& k : allKeys()) {
        if (k.get() == font) {
            gCurrent = font;
            return true;
        }
    }
    return false;
}

std::vector<std::string> installedFontNames()
{
    std::vector<std::string> names;
    for (__AIFontKey* key : *gFonts)
        names.push_back(key->name);
    return names;
}

AIFontKey addFont(FontSpec const& spec)
{
    allKeys().push_back(std::unique_ptr<__AIFontKey>(new __AIFontKey));
    __AIFontKey* key = allKeys().back().get();
    key->name = spec.name;
    key->familyName = spec.familyName;
    key->styleName = spec.styleName;
    key->info = spec.info;
    key->infoFails = spec.infoFails;
    gFonts->push_back(key);
    return key;
}

AITypefaceKey addTypeface(std::string const& name, std::vector<AIFontKey> const& styles)
{
    allTypefaces().push_back(std::unique_ptr<_t_AITypefaceKey>(new _t_AITypefaceKey));
    _t_AITypefaceKey* t = allTypefaces().back().get();
    t->name = name;
    t->styles = styles;
    // A font already in another typeface is moved to this one, with its new place as its style;
    // null entries stay in the list but are linked to nothing.
    for (size_t i = 0; i < styles.size(); ++i)
        if (styles[i]) {
            styles[i]->typeface = t;
            styles[i]->style = (ASInt16)i;
        }
    return t;
}

void setStyleIndex(AIFontKey font, ASInt16 style)
{
    if (font)
        font->style = style;
}

void setDefaultFont(AIFontKey font) { gDefault = font; }

AIFontKey defaultFontKey() { return gDefault; }

std::string fontKeyName(AIFontKey font) { return font ? font->name : std::string(); }

ATE::FontRef newFontRefWithoutKey()
{
    return static_cast<ATE::FontRef>(text::TextEngine::instance().create(text::Kind::Font, text::TextObject()));
}

int fontCalls(std::string const& function)
{
    return gCalls->calls(function);
}

}  // namespace host
