#include "framework/Sources/text/nuvpluginTextCharStyle.h"

#include <algorithm>

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/text/nuvpluginTextCharFeatures.h"

namespace nuv {
namespace plugin {

TextCharStyle::TextCharStyle(ATE::CharStyleRef const& ref) : __TextInterned<TextCharStyle, ATE::CharStyleRef, ATE::ICharStyle, ATE::CharStyleSuite>(ref) {}

std::string TextCharStyle::name() const
{
    ASUnicode buffer[512] = {0};
    // The host's count is trusted no further than the buffer: a count past it, or below 0,
    // would put the terminator outside.
    ASInt32 written = std::max(0, std::min(511, (int)__wrapper.GetName(buffer, 511)));
    buffer[written] = 0;
    size_t length = (size_t)(std::find(buffer, buffer + written, 0) - buffer);
    acquireSuite<AIUnicodeStringSuite>();  // the host string below needs it
    return uStringToStdString(ai::UnicodeString(buffer, length));
}

bool TextCharStyle::setName(std::string const& name)
{
    std::basic_string<ASUnicode> units = stdStringToUString(name).as_ASUnicode();
    return __wrapper.SetName(units.c_str());
}

bool TextCharStyle::hasParent() const { return __wrapper.HasParent(); }

TextCharStyle* TextCharStyle::parent() const
{
    if (!__wrapper.HasParent())
        return nullptr;
    ATE::ICharStyle parent = __wrapper.GetParent();
    return parent.IsNull() ? nullptr : acquire(parent.GetRef());
}

bool TextCharStyle::setParent(TextCharStyle* parent) { return parent && __wrapper.SetParent(parent->iCharStyle()); }

TextCharFeatures* TextCharStyle::features() const
{
    ATE::ICharFeatures features = __wrapper.GetFeatures();
    return features.IsNull() ? nullptr : TextCharFeatures::acquire(features.GetRef());
}

void TextCharStyle::setFeatures(TextCharFeatures* features)
{
    if (features)
        __wrapper.SetFeatures(features->iCharFeatures());
}

void TextCharStyle::replaceOrAddFeatures(TextCharFeatures* features)
{
    if (features)
        __wrapper.ReplaceOrAddFeatures(features->iCharFeatures());
}

}  // namespace plugin
}  // namespace nuv
