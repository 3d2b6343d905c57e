#pragma once
#include <memory>

namespace nuv {
namespace plugin {

// A public object over a new implementation, made by make (the public class's __accessCtor).
// Null when there is none or the public object would not take it; that one is deleted here.
template <typename Public, typename Impl>
std::unique_ptr<Public> adoptNew(Impl* impl, Public (*make)(Impl*&))
{
    if (!impl)
        return nullptr;
    std::unique_ptr<Public> out(new Public(make(impl)));
    if (out->isEmpty()) {
        delete impl;
        return nullptr;
    }
    return out;
}

}  // namespace plugin
}  // namespace nuv
