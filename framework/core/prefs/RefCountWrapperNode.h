#pragma once
#include "framework/core/foundation/RefCountWrapper.h"
#include "framework/json/Node.h"

namespace nuv {
namespace core {

// The registry wrapper of a value keyed by its JSON node: the entry holds one reference to the
// node from its making to its removal, so the key stays a live node while it is registered.
template <typename Impl>
class __RefCountWrapper<nuv::json::Node*, Impl> {
public:
    __RefCountWrapper(nuv::json::Node* const& k, Impl* i) : key(nuv::json::Node::acquire(k)), impl(i) {}
    ~__RefCountWrapper()
    {
        if (key)
            key->release();
    }

    nuv::json::Node* key;
    Impl* impl;

private:
    __RefCountWrapper(__RefCountWrapper const&);
    __RefCountWrapper& operator=(__RefCountWrapper const&);
};

}  // namespace core
}  // namespace nuv
