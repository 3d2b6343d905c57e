#pragma once
#include "framework/core/prefs/DictionaryPref.h"
#include "framework/json/Node.h"

namespace nuv {
namespace core {

// Private record of a dictionary iterator: its own copy of the dictionary, which keeps the node
// alive, and a position in the node's member map. Both are owned; either may be null.
class __IntDictPrefIterData {
public:
    typedef nuv::json::Node::MemberMap::const_iterator Position;

    __IntDictPrefIterData() : dict(nullptr), position(nullptr) {}
    __IntDictPrefIterData(__IntDictPrefIterData const& other)
        : dict(other.dict ? new DictionaryPref(*other.dict) : nullptr),
          position(other.position ? new Position(*other.position) : nullptr)
    {
    }
    virtual ~__IntDictPrefIterData()
    {
        delete position;
        delete dict;
    }

    // The member map walked: null unless the dictionary is a dictionary over an object node.
    nuv::json::Node::MemberMap const* members() const
    {
        nuv::plugin::PersistentData* impl = dict ? dict->__impl() : nullptr;
        if (!impl || impl->dataType() != nuv::plugin::PersistentData::DictionaryType || !impl->__node())
            return nullptr;
        return impl->__node()->members();
    }

    DictionaryPref* dict;
    Position* position;

private:
    __IntDictPrefIterData& operator=(__IntDictPrefIterData const&);
};

}  // namespace core
}  // namespace nuv
