#pragma once
#include "framework/core/prefs/IntMemberWalkData.h"
#include "framework/json/Node.h"

namespace nuv {
namespace core {

// Private record of a dictionary iterator: its own copy of the dictionary, which keeps the node
// alive, and a position in the node's member map. Both are owned; either may be null.
class __IntDictPrefIterData : public __IntMemberWalkData {
public:
    // The member map walked: null unless the dictionary is a dictionary over an object node.
    nuv::json::Node::MemberMap const* members() const override
    {
        nuv::plugin::PersistentData* impl = dict ? dict->__impl() : nullptr;
        if (!impl || impl->dataType() != nuv::plugin::PersistentData::DictionaryType || !impl->__node())
            return nullptr;
        return impl->__node()->members();
    }
};

}  // namespace core
}  // namespace nuv
