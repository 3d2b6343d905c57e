#pragma once

namespace nuv {
namespace core {

// The owned implementation behind a mirrored value (Point, Size, Rect...). The public fields are
// the value; the owner pushes them into the implementation before each call and pulls them back
// after it. So a copy needs only an implementation of its own, and assignment, which copies the
// public fields, keeps the target's implementation: two values never share or swap one.
template <typename Impl>
class __MirroredImpl {
public:
    __MirroredImpl() : __impl(new Impl()) {}
    // Takes ownership of impl (built from the owner's fields); null gives a default one.
    explicit __MirroredImpl(Impl* impl) : __impl(impl ? impl : new Impl()) {}
    __MirroredImpl(__MirroredImpl const&) : __impl(new Impl()) {}
    __MirroredImpl& operator=(__MirroredImpl const&) { return *this; }
    ~__MirroredImpl() { delete __impl; }

    Impl* get() const { return __impl; }
    Impl* operator->() const { return __impl; }

private:
    Impl* __impl;
};

}  // namespace core
}  // namespace nuv
