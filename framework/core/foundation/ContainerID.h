#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// Base of the holders __NotifierContainerID, __CursorContainerID, __WindowContainerID... that
// stand for something the framework makes itself rather than a host object. Holder is the
// derived class: each holder class numbers its own objects from 1, and a number is never reused.
// The holder owns its implementation; a derived destructor may take it out first to tear things
// down in its own order.
template <typename Holder, typename Impl>
class __ContainerID {
public:
    typedef Impl ImplType;

    explicit __ContainerID(Impl* impl = nullptr) : __impl(impl)
    {
        static std::uint32_t lastUsedID = 0;
        __id = ++lastUsedID;
    }
    virtual ~__ContainerID() { delete __impl; }

    std::uint32_t idNum() const { return __id; }

    Impl* impl() const { return __impl; }
    // Replaces the owned implementation; the previous one is deleted.
    void setImpl(Impl* impl)
    {
        if (impl == __impl)
            return;
        Impl* old = __impl;
        __impl = impl;
        delete old;
    }
    // Hands the implementation out; the holder no longer owns it.
    Impl* takeImpl()
    {
        Impl* impl = __impl;
        __impl = nullptr;
        return impl;
    }

private:
    __ContainerID(__ContainerID const&);
    __ContainerID& operator=(__ContainerID const&);

    std::uint32_t __id;
    Impl* __impl;
};

}  // namespace core
}  // namespace nuv
