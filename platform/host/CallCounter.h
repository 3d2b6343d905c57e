#pragma once
// Calls of host functions by name, for tests that check what reached the host. Counting is on
// every suite call, so it neither copies the name nor searches an ordered map: the first call of
// a function keeps one copy of its name, which the hash table's key views.
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace host {

class CallCounter {
public:
    CallCounter() = default;
    // The keys view the names this counter keeps.
    CallCounter(CallCounter const&) = delete;
    CallCounter& operator=(CallCounter const&) = delete;

    void note(const char* function);
    int calls(std::string_view function) const;
    int total() const;
    // Every count back to 0.
    void clear();
    // Counts and names forgotten.
    void reset();

private:
    std::unordered_map<std::string_view, int> _counts;
    std::deque<std::string> _names;
};

}  // namespace host
