/*
 * Keeps a table of adopted user data keyed by the disguised address, each entry holding how many
 * records name it, whether its owner still keeps it, and its deleter. adopt enters data, named and
 * unnamed count the records, and disown clears the owner's hold. Each step that lowers a hold
 * calls freeWhenUnheld, which frees the data once both holds are gone. For example, adopt, then
 * named twice, then disown leaves the data alive with 2 records, and the second unnamed frees it.
 */
#include "framework/Sources/lists/nuvpluginCountedUserData.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace nuv {
namespace plugin {

namespace {

struct CountedUserDataState {
    std::size_t records;
    bool owned;
    CountedUserData::Deleter deleter;
};

// By the data's address disguised, so that LeakSanitizer still reports data nothing frees.
typedef std::unordered_map<std::uintptr_t, CountedUserDataState> CountedUserDataTable;

std::uintptr_t disguised(void* data) { return ~reinterpret_cast<std::uintptr_t>(data); }

// Never destroyed: a record may go during static destruction.
CountedUserDataTable& countedUserData()
{
    static CountedUserDataTable* table = new CountedUserDataTable;
    return *table;
}

// The entry is erased before the deleter runs, so a deleter that calls back into the table finds
// no entry for this data.
void freeWhenUnheld(CountedUserDataTable::iterator it)
{
    if (it->second.owned || it->second.records > 0)
        return;
    void* data = reinterpret_cast<void*>(~it->first);
    CountedUserData::Deleter deleter = it->second.deleter;
    countedUserData().erase(it);
    deleter(data);
}

}  // namespace

// emplace leaves an existing entry untouched, so adopting data already in the table keeps its
// count and deleter.
void CountedUserData::adopt(void* data, Deleter deleter)
{
    if (data && deleter)
        countedUserData().emplace(disguised(data), CountedUserDataState{0, true, deleter});
}

void CountedUserData::disown(void* data)
{
    CountedUserDataTable& table = countedUserData();
    auto it = table.find(disguised(data));
    if (it == table.end())
        return;
    it->second.owned = false;
    freeWhenUnheld(it);
}

bool CountedUserData::named(void* data)
{
    CountedUserDataTable& table = countedUserData();
    // An empty table answers false without hashing: nothing adopted can be named.
    if (!data || table.empty())
        return false;
    auto it = table.find(disguised(data));
    if (it == table.end())
        return false;
    ++it->second.records;
    return true;
}

void CountedUserData::unnamed(void* data)
{
    CountedUserDataTable& table = countedUserData();
    auto it = table.find(disguised(data));
    // A count already at 0 is left alone, so an extra unnamed neither wraps the count nor frees
    // data its owner still keeps.
    if (it == table.end() || it->second.records == 0)
        return;
    --it->second.records;
    freeWhenUnheld(it);
}

}  // namespace plugin
}  // namespace nuv
