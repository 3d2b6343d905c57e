#pragma once
#include <string>

#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

// What the style and style-map values share: each keeps its value in a dictionary of reserved
// members, read and written through the pair of functions given here.
template <typename Value, Value (*Read)(nuv::plugin::PersistentDictionary const*),
          bool (*Write)(nuv::plugin::PersistentDictionary*, Value const&)>
class __StyleDictPref {
public:
    static nuv::plugin::PersistentDictionary* dictOf(PrefData const& pref)
    {
        return dynamic_cast<nuv::plugin::PersistentDictionary*>(pref.__impl());
    }

    // Takes over dict; when its node is held already, dict is deleted and turned to the shared value.
    static void bindDict(PrefData& pref, nuv::plugin::PersistentDictionary*& dict)
    {
        nuv::plugin::PersistentData* impl = dict;
        pref.__bind(impl);
        dict = dynamic_cast<nuv::plugin::PersistentDictionary*>(impl);
    }

    // A fresh dictionary under key holding value; dropped again when it could not be bound.
    static void bindNew(PrefData& pref, Value const& value, std::string const& key)
    {
        nuv::plugin::PersistentDictionary* dict = new nuv::plugin::PersistentDictionary(nullptr, key);
        Write(dict, value);
        nuv::plugin::PersistentData* impl = dict;
        pref.__bind(impl);
        if (pref.isEmpty())
            delete impl;
    }

    static Value read(PrefData const& pref, Value const& whenEmpty)
    {
        nuv::plugin::PersistentDictionary* dict = dictOf(pref);
        return dict ? Read(dict) : whenEmpty;
    }

    static bool write(PrefData const& pref, Value const& value)
    {
        nuv::plugin::PersistentDictionary* dict = dictOf(pref);
        return dict ? Write(dict, value) : false;
    }
};

}  // namespace core
}  // namespace nuv
