#pragma once

namespace nuv {
namespace core {

// The registry value of a shared handle: every public copy of one host object points at the same
// wrapper, so a change of `impl` (null after a destroy) is seen by all copies at once.
// A plain record; the registry entry owns it and, through it, the implementation.
template <typename K, typename Impl>
class __RefCountWrapper {
public:
    __RefCountWrapper(K const& k, Impl* i) : key(k), impl(i) {}

    K key;
    Impl* impl;

private:
    __RefCountWrapper(__RefCountWrapper const&);
    __RefCountWrapper& operator=(__RefCountWrapper const&);
};

}  // namespace core
}  // namespace nuv
