/*
 * Backs the public Font with an implementation font taken through nuv::plugin::Font::acquire or
 * acquireDefault and released through __TextHandle::drop or assign, so each handle holds its own
 * use of it. Names, information and the typeface are read through that implementation's key and
 * the host's font suite. Host codes become the public steps of ten, and a missing implementation,
 * suite or function, or a host error, yields an empty or default answer.
 */
#include "framework/core/text/Font.h"

#include <vector>

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/core/text/TextHandle.h"
#include "framework/core/text/Typeface.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/UnicodeString.h"

namespace nuv {
namespace core {

namespace {

// Host codes 0 to count − 1 become 10, 20 and so on: with count 3, host 2 gives 30. A negative or
// too large code gives 0, which no enumerator has.
template <typename E>
E fromHost(ASInt32 host, int count)
{
    return host >= 0 && host < count ? E((host + 1) * 10) : E(0);
}

Font::Info::Script scriptFromHost(ASInt32 code)
{
    // The index of the matching code picks the value, not the code itself: code 1 is at index 2
    // and gives Script 30. A code missing from the table gives 0.
    static const ASInt32 codes[] = {-2, 0, 1, 2, 25, 3, 4, 5, 6, 7, 29, 81, 85, 32};
    for (int i = 0; i < 14; ++i)
        if (codes[i] == code)
            return Font::Info::Script((i + 1) * 10);
    return Font::Info::Script(0);
}

// A name of the font through one of the suite's UTF-16 name functions; empty on a host error.
std::string unicodeName(AIErr (*AIFontSuite::*function)(AIFontKey, ASUnicode*, ASInt32), AIFontKey key)
{
    AIFontSuite* suite = __nuvplugin_sAIFont;
    if (!key || !suite || !(suite->*function))
        return std::string();
    const ASInt32 capacity = 4095;
    // One zeroed element beyond the capacity handed to the host leaves the length scan a
    // terminator, as long as the host writes no more than that capacity.
    std::vector<ASUnicode> buffer((size_t)capacity + 1, 0);
    if ((suite->*function)(key, buffer.data(), capacity) != kNoErr)
        return std::string();
    size_t length = 0;
    while (buffer[length] != 0)
        ++length;
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    return nuv::plugin::uStringToStdString(ai::UnicodeString(buffer.data(), length));
}

}  // namespace

Font::Info::Info()
    : encoding(Encoding(0)), technology(Technology(0)), script(Script(0)), fromSystem(false), embeddable(false),
      multipleMaster(false), composite(false), kind(Kind(0)), vertical(false), kerning(false), ligatures(false),
      variable(false), reserved(false)
{
}

Font::Info::~Info() {}

Font::Font() : _impl(nuv::plugin::Font::acquireDefault()) {}

Font::Font(AIFontKey fontKey) : _impl(nuv::plugin::Font::acquire(fontKey)) {}

Font::Font(nuv::plugin::Font const& font) : _impl(nuv::plugin::Font::acquire(font.fontKey())) {}

// The copy takes its own use of the other's implementation, which its own destructor drops.
Font::Font(Font const& other) : _impl(nuv::plugin::Font::acquire(other._impl)) {}

Font::~Font() { __TextHandle::drop(_impl); }

Font& Font::operator=(Font const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

// Compares implementation pointers, so two empty fonts are equal.
bool Font::operator==(Font const& other) const { return _impl == other._impl; }

bool Font::operator!=(Font const& other) const { return !(*this == other); }

AIFontKey Font::aiFontKey() const { return _impl ? _impl->fontKey() : nullptr; }

Font::Info Font::info() const
{
    Info out;
    if (!_impl)
        return out;
    AIFontInfo record;
    if (!_impl->info(record))
        return out;
    // Record codes past the counts given here (2 encodings, 3 technologies, 4 kinds) leave the
    // field 0, as in a default Info.
    out.encoding = fromHost<Info::Encoding>(record.encoding, 2);
    out.technology = fromHost<Info::Technology>(record.technology, 3);
    out.script = scriptFromHost(record.script);
    out.fromSystem = record.fromSystem != 0;
    out.embeddable = record.embeddable != 0;
    out.multipleMaster = record.multipleMaster != 0;
    out.composite = record.composite != 0;
    out.kind = fromHost<Info::Kind>(record.kind, 4);
    out.vertical = record.vertical != 0;
    out.kerning = record.kerning != 0;
    out.ligatures = record.ligatures != 0;
    out.variable = record.variable != 0;
    out.reserved = false;
    return out;
}

std::string Font::name() const { return _impl ? _impl->name() : std::string(); }

std::string Font::familyName() const
{
    return _impl ? unicodeName(&AIFontSuite::GetFontFamilyName, _impl->fontKey()) : std::string();
}

std::string Font::styleName() const
{
    return _impl ? unicodeName(&AIFontSuite::GetFontStyleName, _impl->fontKey()) : std::string();
}

bool Font::typefaceAndStyle(Typeface& typeface, int& style) const
{
    AIFontSuite* suite = __nuvplugin_sAIFont;
    if (!_impl || !suite || !suite->TypefaceAndStyleFromFontKey)
        return false;
    AITypefaceKey key = nullptr;
    ASInt16 index = 0;
    // A null typeface key counts as a failure even without a host error, and the outputs are
    // written only once both checks pass.
    if (suite->TypefaceAndStyleFromFontKey(_impl->fontKey(), &key, &index) != kNoErr || !key)
        return false;
    typeface = Typeface(key);
    style = index;
    return true;
}

// Returns the pointer without acquiring it, unlike the constructors.
nuv::plugin::Font* __accessImpl(Font const& font) { return font._impl; }

Font __accessCtor(nuv::plugin::Font const& font) { return Font(font); }

}  // namespace core
}  // namespace nuv
