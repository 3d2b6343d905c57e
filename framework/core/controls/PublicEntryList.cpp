#include "framework/core/controls/PublicEntryList.h"

#include <memory>

#include "framework/Sources/lists/nuvpluginBaseEntryData.h"

namespace nuv {
namespace core {

nuv::plugin::EntriesWidget::EntryList __entryRecords(std::vector<ListEntry> const& entries)
{
    nuv::plugin::EntriesWidget::EntryList records;
    for (ListEntry const& e : entries)
        if (nuv::plugin::BaseEntryData* r = __accessImpl(e))
            records.push_back(r);
    return records;
}

void __deleteCopies(std::vector<ListEntry*>& list)
{
    std::vector<ListEntry*> gone;
    gone.swap(list);
    for (ListEntry* e : gone)
        delete e;
}

void __setEntries(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::vector<ListEntry> const& entries)
{
    std::vector<ListEntry*> old;
    old.swap(list);
    __appendCopies(list, entries);
    __showHandedOut(list, impl);
    __deleteCopies(old);
}

bool __pushEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, ListEntry const& entry)
{
    nuv::plugin::BaseEntryData* record = __accessImpl(entry);
    if (!record || impl->hasEntry(entry.entryID()))
        return false;
    list.push_back(new ListEntry(entry));
    list.shown.push_back(new ListEntry(entry));
    impl->pushEntry(record);
    return true;
}

namespace {

// The public position of the implementation's entry with the ID, or the list's size; at: the
// implementation's position of it. A public position is the implementation's, or one before it
// past the implementation's own blank entry: those are looked at first, so that a long list is
// not walked.
size_t positionOf(__PublicEntryList const& list, nuv::plugin::EntriesWidget* impl, std::string const& entryID, int& at)
{
    at = impl->__indexOf(entryID);
    if (at < 0)
        return list.size();
    auto const& records = static_cast<nuv::plugin::EntriesWidget::EntryList const&>(*impl->entries());
    nuv::plugin::BaseEntryData* record = records[size_t(at)];
    for (int i : {at, at - 1})
        if (i >= 0 && size_t(i) < list.shown.size() && __accessImpl(*list.shown[size_t(i)]) == record)
            return size_t(i);
    for (size_t i = 0; i < list.shown.size(); ++i)
        if (__accessImpl(*list.shown[i]) == record)
            return i;
    return list.size();
}

// Takes the position out of the handles and the holds (once the implementation no longer shows its
// record) and hands out what it showed.
void takeOut(__PublicEntryList& list, size_t position, ListEntry& out)
{
    std::unique_ptr<ListEntry> handedOut(list[position]);
    std::unique_ptr<ListEntry> shown(list.shown[position]);
    list.erase(list.begin() + long(position));
    list.shown.erase(list.shown.begin() + long(position));
    out = *shown;
}

}  // namespace

bool __insertEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::string const& afterID,
                   ListEntry const& entry)
{
    nuv::plugin::BaseEntryData* record = __accessImpl(entry);
    if (!record || !impl->hasEntry(afterID) || impl->hasEntry(entry.entryID()))
        return false;
    int at = -1;
    size_t after = positionOf(list, impl, afterID, at);
    if (after == list.size())
        return false;
    list.insert(list.begin() + long(after) + 1, new ListEntry(entry));
    list.shown.insert(list.shown.begin() + long(after) + 1, new ListEntry(entry));
    return impl->insertEntry(record, afterID);
}

bool __popEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, ListEntry& out)
{
    // By record, not by ID: IDs may repeat, and the implementation's own blank entry may follow.
    if (list.empty() || !impl->__removeRecord(__accessImpl(*list.shown.back()), true))
        return false;
    takeOut(list, list.size() - 1, out);
    return true;
}

bool __removeEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::string const& entryID,
                   ListEntry& out)
{
    int at = -1;
    size_t position = positionOf(list, impl, entryID, at);
    if (position == list.size() || !impl->__removeRecord(__accessImpl(*list.shown[position]), false, at))
        return false;
    takeOut(list, position, out);
    return true;
}

void __clearEntries(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl)
{
    impl->clearEntries(false);
    __deleteCopies(list);
    list.deleteAll();
}

ListEntry* __currentEntry(__PublicEntryList const& list, nuv::plugin::EntriesWidget* impl)
{
    int index = impl->currentIndex();
    nuv::plugin::EntriesWidget::EntryList* records = impl->entries();
    if (index < 0 || !records || (size_t)index >= records->size())
        return nullptr;
    return __entryHolding(list, (*records)[(size_t)index]);
}

bool __currentUserData(__PublicEntryList const& list, nuv::plugin::EntriesWidget* impl, void*& data)
{
    std::unique_ptr<ListEntry> current(__currentEntry(list, impl));
    if (!current || current->isEmpty())
        return false;
    data = current->userData();
    return true;
}

}  // namespace core
}  // namespace nuv
