#pragma once
#include "framework/core/prefs/DictionaryPref.h"
#include "framework/json/Node.h"

namespace nuv {
namespace core {

// Private record of a preferences iterator: the dictionary over "Prefs" and a position in its
// member map. Both are owned; either may be null.
class __IntPrefsIterData {
public:
    typedef nuv::json::Node::MemberMap::const_iterator Position;

    __IntPrefsIterData() : dict(nullptr), position(nullptr) {}
    __IntPrefsIterData(__IntPrefsIterData const& other)
        : dict(other.dict ? new DictionaryPref(*other.dict) : nullptr),
          position(other.position ? new Position(*other.position) : nullptr)
    {
    }
    virtual ~__IntPrefsIterData()
    {
        delete position;
        delete dict;
    }

    // The member map walked, null without a dictionary.
    nuv::json::Node::MemberMap const* members() const
    {
        nuv::plugin::PersistentData* impl = dict ? dict->__impl() : nullptr;
        return impl && impl->__node() ? impl->__node()->members() : nullptr;
    }

    DictionaryPref* dict;
    Position* position;

private:
    __IntPrefsIterData& operator=(__IntPrefsIterData const&);
};

}  // namespace core
}  // namespace nuv
