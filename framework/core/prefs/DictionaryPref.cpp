#include "framework/core/prefs/DictionaryPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"

namespace nuv {
namespace core {

DictionaryPref::DictionaryPref() {}

DictionaryPref::DictionaryPref(DictionaryPref const& other) : PrefData() { __share(other); }

DictionaryPref::~DictionaryPref() {}

PrefData* DictionaryPref::clone() const { return new DictionaryPref(*this); }

DictionaryPref& DictionaryPref::operator=(DictionaryPref const& other)
{
    __assign(other);
    return *this;
}

bool DictionaryPref::member(std::string const& key, std::unique_ptr<PrefData>& value) const
{
    nuv::plugin::PersistentDictionary* dict = dynamic_cast<nuv::plugin::PersistentDictionary*>(__impl());
    nuv::plugin::PersistentData* impl = dict ? dict->member(key) : nullptr;
    if (!impl)
        return false;
    PrefData* made = __accessCtor(impl);
    if (!made) {
        delete impl;
        return false;
    }
    value.reset(made);
    return true;
}

}  // namespace core
}  // namespace nuv
