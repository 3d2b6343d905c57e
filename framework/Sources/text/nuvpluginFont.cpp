/*
 * Hands out one shared Font object per host font key and counts holds on it. The key, text-engine
 * reference and default paths all end in acquire(fontKey), which reuses the object already filed
 * in the registry for that key or makes one, and adds a hold through the object's registration.
 * Release drops a hold and deletes the object once the registration hands it back. The remaining
 * methods ask the host font suite about the stored key on each call.
 */
#include "framework/Sources/text/nuvpluginFont.h"

#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/UnicodeString.h"

namespace nuv {
namespace plugin {

namespace {

typedef RefCountMap<AIFontKey, Font*> Registry;

const ASInt32 kNameCapacity = 4095;
const ASInt32 kInterfaceScript = -2;

}  // namespace

// An object found in the registry is reused, so two acquires of one key give the same pointer;
// only when none is filed is a new one made, and its first hold is what registers it.
Font* Font::acquire(AIFontKey const& fontKey)
{
    if (!fontKey)
        return nullptr;
    if (!acquireSuite<AIFontSuite>())
        return nullptr;
    Registry::Entry* entry = Registry::entry(fontKey);
    if (entry && entry->first) {
        entry->first->acquire();
        return entry->first;
    }
    Font* font = new Font(fontKey);
    font->acquire();
    return font;
}

Font* Font::acquire(ATE::FontRef const& fontRef)
{
    if (!fontRef)
        return nullptr;
    AIFontSuite* suite = acquireSuite<AIFontSuite>();
    if (!suite || !suite->FontKeyFromFont)
        return nullptr;
    // The key starts null, so a host that fills nothing in yields null here rather than an
    // uninitialised key.
    AIFontKey key = nullptr;
    suite->FontKeyFromFont(fontRef, &key);
    return key ? acquire(key) : nullptr;
}

Font* Font::acquire(Font* font)
{
    if (font)
        font->acquire();
    return font;
}

Font* Font::acquireDefault()
{
    AIFontSuite* suite = acquireSuite<AIFontSuite>();
    if (!suite || !suite->GetDefaultFont)
        return nullptr;
    AIFontKey key = nullptr;
    suite->GetDefaultFont(kInterfaceScript, &key);
    return key ? acquire(key) : nullptr;
}

void Font::acquire() { __registration.retain(_fontKey, this); }

void Font::release()
{
    // gone is filled only when the registration reports the object given up, and only then is it
    // deleted.
    Font* gone = nullptr;
    if (__registration.release(_fontKey, gone) && gone)
        delete gone;
}

AIFontKey Font::fontKey() const { return _fontKey; }

ATE::FontRef Font::fontRef() const
{
    AIFontSuite* suite = __nuvplugin_sAIFont;
    if (!suite || !suite->FontFromFontKey)
        return nullptr;
    ATE::FontRef ref = nullptr;
    suite->FontFromFontKey(_fontKey, &ref);
    return ref;
}

AIFontInfo Font::info() const
{
    AIFontInfo record;
    info(record);
    return record;
}

bool Font::info(AIFontInfo& record) const
{
    // Cleared first, and again when the host fails: what a failing host left is no information.
    record = AIFontInfo();
    AIFontSuite* suite = __nuvplugin_sAIFont;
    if (!suite || !suite->GetFontInfo)
        return false;
    if (suite->GetFontInfo(_fontKey, &record) != kNoErr) {
        record = AIFontInfo();
        return false;
    }
    return true;
}

std::string Font::name() const
{
    AIFontSuite* suite = acquireSuite<AIFontSuite>();
    if (!suite || !suite->GetFontName)
        return std::string();
    // The buffer has one slot past the capacity handed to the host and starts all zero, so the
    // length scan below stops at that last slot at the latest when the host writes no more than
    // the capacity.
    ASUnicode buffer[kNameCapacity + 1] = {};
    suite->GetFontName(_fontKey, buffer, kNameCapacity);
    ai::UnicodeString::size_type length = 0;
    while (buffer[length] != 0)
        ++length;
    // The host string below is made through its suite, so that suite must be there first.
    acquireSuite<AIUnicodeStringSuite>();
    return uStringToStdString(ai::UnicodeString(buffer, length));
}

Font::Font(AIFontKey const& fontKey) : _fontKey(fontKey) {}

Font::~Font() {}

}  // namespace plugin
}  // namespace nuv
