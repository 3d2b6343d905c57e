#pragma once
#include "framework/Sources/prefs/nuvpluginPersistentData.h"
#include "framework/core/foundation/IntSharedData.h"
#include "framework/core/prefs/RefCountWrapperNode.h"

namespace nuv {
namespace core {

// Private record of a preference value: the shared registry entry of its JSON node.
class __IntPrefData : public __IntSharedData<nuv::json::Node*, nuv::plugin::PersistentData> {
public:
    __IntPrefData() {}
    virtual ~__IntPrefData() {}

    // Binds to impl under its node. When the node is registered already, impl is deleted and the
    // caller's pointer turned to the registered object. A null impl or node leaves the record empty.
    bool bind(nuv::plugin::PersistentData*& impl)
    {
        nuv::json::Node* node = impl ? impl->dataNode() : nullptr;
        if (!node) {
            release();
            return false;
        }
        bool bound = adoptAs(node, impl);
        node->release();  // the entry holds its own reference
        return bound;
    }
};

}  // namespace core
}  // namespace nuv
