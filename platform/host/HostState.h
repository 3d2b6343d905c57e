#pragma once
// State the host keeps beside its Host objects, in a file's namespace or a function's static (a
// registry, a log, a handler). A host may be made or destroyed at any point of a program: in the
// constructor or destructor of a global, before or after this file's own objects would be made,
// after they would be gone. So no such state is an object the program constructs before main or
// destroys at exit. The holder is initialized without running code (a null pointer), what it holds
// is made at its first use and lasts as long as the process, reachable from the holder; nothing
// runs at exit for it. tools/check_host_statics.sh names a host file that keeps state any other way.
// Main thread only, like the rest of the host.
namespace host {

template <class T>
class HostState {
public:
    constexpr HostState() = default;
    // What make answers is what the state starts as (a table built once, say).
    constexpr explicit HostState(T (*make)()) : _make(make) {}
    HostState(HostState const&) = delete;
    HostState& operator=(HostState const&) = delete;

    T& operator*()
    {
        if (!_made)
            _made = _make ? new T(_make()) : new T();
        return *_made;
    }
    T* operator->() { return &**this; }

private:
    T (*_make)() = nullptr;
    T* _made = nullptr;
};

}  // namespace host
