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

bool __insertEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::string const& afterID,
                   ListEntry const& entry)
{
    nuv::plugin::BaseEntryData* record = __accessImpl(entry);
    if (!record || !impl->hasEntry(afterID) || impl->hasEntry(entry.entryID()))
        return false;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->entryID() == afterID) {
            list.insert(it + 1, new ListEntry(entry));
            return impl->insertEntry(record, afterID);
        }
    }
    return false;
}

namespace {

// Takes the record out of the implementation's list (the occurrence nearest the end with
// fromEnd) and shows the list again; false when the implementation does not hold it.
bool takeRecord(nuv::plugin::EntriesWidget* impl, nuv::plugin::BaseEntryData* record, bool fromEnd)
{
    nuv::plugin::EntriesWidget::EntryList* records = impl->entries();
    if (!record || !records)
        return false;
    size_t n = records->size();
    for (size_t k = 0; k < n; ++k) {
        size_t i = fromEnd ? n - 1 - k : k;
        if ((*records)[i] == record) {
            records->erase(i);
            impl->update();
            return true;
        }
    }
    return false;
}

}  // namespace

bool __popEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, ListEntry& out)
{
    // By record, not by ID: IDs may repeat, and the implementation's own blank entry may follow.
    if (list.empty() || !takeRecord(impl, __accessImpl(*list.back()), true))
        return false;
    std::unique_ptr<ListEntry> last(list.back());
    list.pop_back();
    out = *last;
    return true;
}

bool __removeEntry(__PublicEntryList& list, nuv::plugin::EntriesWidget* impl, std::string const& entryID,
                   ListEntry& out)
{
    if (list.empty() || !impl->hasEntry(entryID))
        return false;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->entryID() != entryID)
            continue;
        if (!takeRecord(impl, __accessImpl(**it), false))
            return false;
        std::unique_ptr<ListEntry> found(*it);
        list.erase(it);
        out = *found;
        return true;
    }
    return false;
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
