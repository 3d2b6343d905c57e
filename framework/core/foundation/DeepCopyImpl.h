#pragma once

namespace nuv {
namespace core {

// The owned implementation behind a deep-copy value (Angle, ArtColor, Date...): a copy gets its
// own copy of the source's implementation; assignment gives the target the source's value in
// place, and a source without implementation leaves the target without one.
template <typename Impl>
class __DeepCopyImpl {
public:
    explicit __DeepCopyImpl(Impl* impl = nullptr) : __impl(impl) {}
    __DeepCopyImpl(__DeepCopyImpl const& other) : __impl(other.__impl ? new Impl(*other.__impl) : nullptr) {}
    __DeepCopyImpl& operator=(__DeepCopyImpl const& other)
    {
        if (&other == this)
            return *this;
        if (!other.__impl)
            reset(nullptr);
        else if (__impl)
            *__impl = *other.__impl;
        else
            __impl = new Impl(*other.__impl);
        return *this;
    }
    ~__DeepCopyImpl() { delete __impl; }

    Impl* get() const { return __impl; }
    Impl* operator->() const { return __impl; }
    bool empty() const { return __impl == nullptr; }

    // Replaces the implementation; the previous one is deleted.
    void reset(Impl* impl)
    {
        if (impl == __impl)
            return;
        Impl* old = __impl;
        __impl = impl;
        delete old;
    }

private:
    Impl* __impl;
};

}  // namespace core
}  // namespace nuv
