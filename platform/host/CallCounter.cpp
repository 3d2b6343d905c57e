/*
 * Counts calls by function name: note adds a name the first time it sees it and bumps its count,
 * calls and total read counts, clear zeroes them and reset forgets names too.
 */
#include "platform/host/CallCounter.h"

namespace host {

void CallCounter::note(const char* function)
{
    std::string_view name(function);
    auto counted = _counts.find(name);
    if (counted == _counts.end()) {
        _names.emplace_back(name);
        // The deque keeps its elements in place as it grows, so this key's view stays valid.
        counted = _counts.emplace(std::string_view(_names.back()), 0).first;
    }
    ++counted->second;
}

int CallCounter::calls(std::string_view function) const
{
    auto it = _counts.find(function);
    return it == _counts.end() ? 0 : it->second;
}

int CallCounter::total() const
{
    int n = 0;
    for (auto const& c : _counts)
        n += c.second;
    return n;
}

void CallCounter::clear()
{
    for (auto& c : _counts)
        c.second = 0;
}

void CallCounter::reset()
{
    _counts.clear();
    _names.clear();
}

}  // namespace host
