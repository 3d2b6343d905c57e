#pragma once
// The position a flat entries control recorded as its selection follows its entry when another
// entry goes in or out before it, and is forgotten (-1) when its own entry goes.
#include <cstddef>

namespace nuv {
namespace plugin {
namespace storedindex {

inline int afterInsert(int stored, std::size_t at) { return stored >= 0 && std::size_t(stored) >= at ? stored + 1 : stored; }

inline int afterRemove(int stored, std::size_t at)
{
    if (stored < 0 || std::size_t(stored) < at)
        return stored;
    return std::size_t(stored) == at ? -1 : stored - 1;
}

}  // namespace storedindex
}  // namespace plugin
}  // namespace nuv
