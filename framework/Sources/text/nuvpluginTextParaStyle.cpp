#include "framework/Sources/text/nuvpluginTextParaStyle.h"

#include <algorithm>

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/text/nuvpluginTextParaFeatures.h"

namespace nuv {
namespace plugin {

TextParaStyle::TextParaStyle(ATE::ParaStyleRef const& ref) : __TextInterned<TextParaStyle, ATE::ParaStyleRef, ATE::IParaStyle, ATE::ParaStyleSuite>(ref) {}

std::string TextParaStyle::name() const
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

bool TextParaStyle::setName(std::string const& name)
{
    std::basic_string<ASUnicode> units = stdStringToUString(name).as_ASUnicode();
    return __wrapper.SetName(units.c_str());
}

bool TextParaStyle::hasParent() const { return __wrapper.HasParent(); }

TextParaStyle* TextParaStyle::parent() const
{
    if (!__wrapper.HasParent())
        return nullptr;
    ATE::IParaStyle parent = __wrapper.GetParent();
    return parent.IsNull() ? nullptr : acquire(parent.GetRef());
}

bool TextParaStyle::setParent(TextParaStyle* parent) { return parent && __wrapper.SetParent(parent->iParaStyle()); }

TextParaFeatures* TextParaStyle::features() const
{
    ATE::IParaFeatures features = __wrapper.GetFeatures();
    return features.IsNull() ? nullptr : TextParaFeatures::acquire(features.GetRef());
}

void TextParaStyle::setFeatures(TextParaFeatures* features)
{
    if (features)
        __wrapper.SetFeatures(features->iParaFeatures());
}

void TextParaStyle::replaceOrAddFeatures(TextParaFeatures* features)
{
    if (features)
        __wrapper.ReplaceOrAddFeatures(features->iParaFeatures());
}

}  // namespace plugin
}  // namespace nuv
