#pragma once
// State the host keeps in a file's namespace, beside its Host objects (a registry, a log). A host
// may be made or destroyed at any point of a program: in the constructor or destructor of a
// global, before this file's own objects would be made or after they would be gone. So no such
// state is an object the program constructs before main or destroys at exit: the holder is a null
// pointer (initialized without running code), what it holds is made at its first use and lasts as
// long as the process, reachable from the holder. A function's static does the same as a pointer
// made with new (`static auto* table = new Table;`). tools/check_host_statics.sh names a host file
// that keeps state any other way. Main thread only, like the rest of the host.
namespace host {

template <class T>
class HostState {
public:
    constexpr HostState() = default;
    HostState(HostState const&) = delete;
    HostState& operator=(HostState const&) = delete;

    T& operator*()
    {
        if (!_made)
            _made = new T();
        return *_made;
    }
    T* operator->() { return &**this; }

private:
    T* _made = nullptr;
};

}  // namespace host
