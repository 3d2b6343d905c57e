#pragma once
// What a named character style and a named paragraph style share: a name, a parent style and
// features, all kept by the host. A class derives as
//     class TextCharStyle : public __TextNamedStyle<TextCharStyle, ATE::CharStyleRef, ATE::ICharStyle,
//                                                   ATE::CharStyleSuite, TextCharFeatures>
// and makes __TextInterned of the same first four arguments a friend. Objects handed out carry
// one use for the caller; null arguments make no host call.
#include <algorithm>
#include <string>

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

template <typename Impl, typename Ref, typename Wrapper, typename Suite, typename Features>
class __TextNamedStyle : public __TextInterned<Impl, Ref, Wrapper, Suite> {
public:
    std::string name() const
    {
        ASUnicode buffer[512] = {0};
        // The host's count is trusted no further than the buffer: a count past it, or below 0,
        // would put the terminator outside.
        ASInt32 written = std::max(0, std::min(511, (int)this->__wrapper.GetName(buffer, 511)));
        buffer[written] = 0;
        size_t length = (size_t)(std::find(buffer, buffer + written, 0) - buffer);
        acquireSuite<AIUnicodeStringSuite>();  // the host string below needs it
        return uStringToStdString(ai::UnicodeString(buffer, length));
    }

    bool setName(std::string const& name)
    {
        std::basic_string<ASUnicode> units = stdStringToUString(name).as_ASUnicode();
        return this->__wrapper.SetName(units.c_str());
    }

    bool hasParent() const { return this->__wrapper.HasParent(); }

    Impl* parent() const
    {
        if (!this->__wrapper.HasParent())
            return nullptr;
        Wrapper parent = this->__wrapper.GetParent();
        return parent.IsNull() ? nullptr : Impl::acquire(parent.GetRef());
    }

    bool setParent(Impl* parent) { return parent && this->__wrapper.SetParent(parent->wrapper()); }

    Features* features() const
    {
        auto features = this->__wrapper.GetFeatures();
        return features.IsNull() ? nullptr : Features::acquire(features.GetRef());
    }

    void setFeatures(Features* features)
    {
        if (features)
            this->__wrapper.SetFeatures(features->wrapper());
    }

    void replaceOrAddFeatures(Features* features)
    {
        if (features)
            this->__wrapper.ReplaceOrAddFeatures(features->wrapper());
    }

protected:
    explicit __TextNamedStyle(Ref const& ref) : __TextInterned<Impl, Ref, Wrapper, Suite>(ref) {}
    ~__TextNamedStyle() {}
};

}  // namespace plugin
}  // namespace nuv
