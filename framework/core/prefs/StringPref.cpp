/*
 * Binds a std::string to a persistent string value under a key, and the text passes through
 * unchanged in both directions. A pref that is unbound or bound to another kind reads as an empty
 * string and answers writes with false.
 */
#include "framework/core/prefs/StringPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentString.h"

namespace nuv {
namespace core {

namespace {

nuv::plugin::PersistentString* implOf(PrefData const& value)
{
    return dynamic_cast<nuv::plugin::PersistentString*>(value.__impl());
}

}  // namespace

StringPref::StringPref() {}

StringPref::StringPref(std::string const& value, std::string const& key)
{
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentString(value, key);
    __bind(impl);
}

StringPref::StringPref(StringPref const& other) : PrefData() { __share(other); }

StringPref::~StringPref() {}

PrefData* StringPref::clone() const { return new StringPref(*this); }

StringPref& StringPref::operator=(StringPref const& other)
{
    __assign(other);
    return *this;
}

std::string StringPref::stringValue() const
{
    nuv::plugin::PersistentString* impl = implOf(*this);
    // An empty result can mean an unbound pref as well as a stored empty string.
    return impl ? impl->stringValue() : std::string();
}

bool StringPref::setStringValue(std::string const& value)
{
    nuv::plugin::PersistentString* impl = implOf(*this);
    return impl ? impl->setStringValue(value) : false;
}

}  // namespace core
}  // namespace nuv
