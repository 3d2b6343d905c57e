#pragma once
#include "framework/core/prefs/IntMemberWalkData.h"
#include "framework/json/Node.h"

namespace nuv {
namespace core {

// Private record of a preferences iterator: the dictionary over "Prefs" and a position in its
// member map. Both are owned; either may be null.
class __IntPrefsIterData : public __IntMemberWalkData {
public:
    // The member map walked, null without a dictionary.
    nuv::json::Node::MemberMap const* members() const override
    {
        nuv::plugin::PersistentData* impl = dict ? dict->__impl() : nullptr;
        return impl && impl->__node() ? impl->__node()->members() : nullptr;
    }
};

}  // namespace core
}  // namespace nuv
