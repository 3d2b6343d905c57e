#include "platform/appkit/SEL.h"

#include <mutex>
#include <set>
#include <string>

namespace {
// Names live as long as the process; selectors may be made from any thread.
std::mutex gLock;
std::set<std::string>& names()
{
    static std::set<std::string>* table = new std::set<std::string>;
    return *table;
}
}  // namespace

SEL::SEL(const char* name) : _name(nullptr)
{
    if (!name)
        return;
    std::lock_guard<std::mutex> lock(gLock);
    _name = names().insert(name).first->c_str();
}
