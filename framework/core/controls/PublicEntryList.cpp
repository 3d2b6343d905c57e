#include "framework/core/controls/PublicEntryList.h"

#include <memory>

#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/core/text/Font.h"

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

nuv::plugin::EntriesWidget::EntryList __entryRecords(__PublicEntryList const& entries)
{
    nuv::plugin::EntriesWidget::EntryList records;
    for (ListEntry* e : entries)
        if (nuv::plugin::BaseEntryData* r = e ? __accessImpl(*e) : nullptr)
            records.push_back(r);
    return records;
}

void __appendCopies(__PublicEntryList& list, std::vector<ListEntry> const& entries)
{
    for (ListEntry const& e : entries)
        if (__accessImpl(e))
            list.push_back(new ListEntry(e));
}

void __deleteCopy(ListEntry* entry, bool ownsFonts)
{
    if (!entry)
        return;
    if (ownsFonts) {
        Font* font = static_cast<Font*>(entry->userData());
        entry->setUserData(nullptr);
        delete font;
    }
    delete entry;
}

void __deleteCopies(__PublicEntryList& list, bool ownsFonts)
{
    __PublicEntryList gone;
    gone.swap(list);
    for (ListEntry* e : gone)
        __deleteCopy(e, ownsFonts);
}

void __setEntries(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::vector<ListEntry> const& entries,
                  bool ownsFonts)
{
    // The new copies first: an entry of the old list given again keeps its record alive.
    __PublicEntryList fresh;
    __appendCopies(fresh, entries);
    impl->setEntries(__entryRecords(fresh), false);
    __deleteCopies(list, ownsFonts);
    list.swap(fresh);
}

bool __pushEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, ListEntry const& entry)
{
    nuv::plugin::BaseEntryData* record = __accessImpl(entry);
    if (!record || impl->hasEntry(entry.entryID()))
        return false;
    list.push_back(new ListEntry(entry));
    impl->pushEntry(record);
    return true;
}

namespace {

// The public copy of the implementation's entry with the ID, or end; at: the implementation's
// position of it. A public position is the implementation's, or one before it past the
// implementation's own blank entry: those are looked at first, so that a long list is not walked.
__PublicEntryList::iterator publicEntryOf(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl,
                                          std::string const& entryID, int& at)
{
    at = impl->__indexOf(entryID);
    if (at < 0)
        return list.end();
    auto const& records = static_cast<nuv::plugin::EntriesWidget::EntryList const&>(*impl->entries());
    nuv::plugin::BaseEntryData* record = records[size_t(at)];
    for (int i : {at, at - 1})
        if (i >= 0 && size_t(i) < list.size() && __accessImpl(*list[size_t(i)]) == record)
            return list.begin() + i;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (__accessImpl(**it) == record)
            return it;
    return list.end();
}

}  // namespace

bool __insertEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::string const& afterID,
                   ListEntry const& entry)
{
    nuv::plugin::BaseEntryData* record = __accessImpl(entry);
    if (!record || !impl->hasEntry(afterID) || impl->hasEntry(entry.entryID()))
        return false;
    int at = -1;
    auto after = publicEntryOf(list, impl, afterID, at);
    if (after == list.end())
        return false;
    list.insert(after + 1, new ListEntry(entry));
    return impl->insertEntry(record, afterID);
}

bool __popEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, ListEntry& out)
{
    // By record, not by ID: IDs may repeat, and the implementation's own blank entry may follow.
    if (list.empty() || !impl->__removeRecord(__accessImpl(*list.back()), true))
        return false;
    std::unique_ptr<ListEntry> last(list.back());
    list.pop_back();
    out = *last;
    return true;
}

bool __removeEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::string const& entryID,
                   ListEntry& out)
{
    int at = -1;
    auto it = publicEntryOf(list, impl, entryID, at);
    if (it == list.end() || !impl->__removeRecord(__accessImpl(**it), false, at))
        return false;
    std::unique_ptr<ListEntry> found(*it);
    list.erase(it);
    out = *found;
    return true;
}

void __clearEntries(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, bool ownsFonts)
{
    impl->clearEntries(false);
    __deleteCopies(list, ownsFonts);
}

ListEntry* __currentEntry(__PublicEntryList const& list, nuv::plugin::EntriesWidget* impl)
{
    int index = impl->currentIndex();
    nuv::plugin::EntriesWidget::EntryList* records = impl->entries();
    if (index < 0 || !records || (size_t)index >= records->size())
        return nullptr;
    nuv::plugin::BaseEntryData* current = (*records)[(size_t)index];
    if (!current)
        return nullptr;
    for (ListEntry* e : list)
        if (__accessImpl(*e) == current)
            return new ListEntry(*e);
    return nullptr;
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
