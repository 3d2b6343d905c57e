/*
 * Holds the entry records in a list on the heap and looks IDs up through an index built only when
 * needed. The index is tied to the list object, the list's generation and a global count of ID
 * changes. Single inserts and removals patch the index in place, or drop it for rebuilding. Each
 * such change moves the stored index with storedindex, shows only the changed row when the
 * control's rows match the entries one to one (a full update otherwise), and makes the entry that
 * was current current again. The stored index, ID and value record one selection request at a
 * time; each setter clears the other two.
 */
#include "framework/Sources/lists/nuvpluginEntriesWidget.h"

#include <algorithm>

#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/Sources/lists/nuvpluginStoredIndex.h"

namespace nuv {
namespace plugin {

EntriesWidget::EntriesWidget(Rect const& frame, std::string const& text)
    : Widget(UnknownType, frame, text), __entries(nullptr), __currentIndex(-1)
{
    __constructCommon();
}

EntriesWidget::~EntriesWidget() { __destructCommon(); }

void EntriesWidget::__constructCommon()
{
    __currentIndex = -1;
    __currentID.clear();
    __currentValue.clear();
    __entries = new EntryList;
}

// Returns at once when the list is already gone, so a second call does nothing. Each slot is set
// to null before its record is let go, so the list never holds a pointer to a deleted record.
void EntriesWidget::__destructCommon()
{
    if (!__entries)
        return;
    if (__cleanupEntriesWidgetEntries) {
        for (std::size_t i = 0; i < __entries->size(); ++i) {
            BaseEntryData* e = (*__entries)[i];
            (*__entries)[i] = nullptr;
            HeldRecord::letGo(e);
        }
    }
    __entries->clear();
    delete __entries;
    __entries = nullptr;
}

// Setting __indexedList to null forces the next lookup to build the index again.
bool EntriesWidget::__idIndexHolds() const
{
    return __indexedList == __entries && __entries && __indexedGeneration == __entries->generation() &&
           __indexedIDChanges == BaseEntryData::__idChanges();
}

// emplace keeps the first record of an ID. For IDs a, b, a the index is {a to the first record,
// b}, with __idIndexRepeats set.
void EntriesWidget::__buildIDIndex() const
{
    EntryList const& list = *__entries;
    __idIndex.clear();
    __idIndexRepeats = false;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (BaseEntryData* e = list[i])
            if (!__idIndex.emplace(e->entryID(), e).second)
                __idIndexRepeats = true;
    __indexedList = __entries;
    __indexedGeneration = __entries->generation();
    __indexedIDChanges = BaseEntryData::__idChanges();
}

BaseEntryData* EntriesWidget::__recordOf(std::string const& entryID) const
{
    if (!__entries)
        return nullptr;
    if (!__idIndexHolds())
        __buildIDIndex();
    auto found = __idIndex.find(entryID);
    return found == __idIndex.end() ? nullptr : found->second;
}

// std::find on the indexed record gives the position of the first non-null entry with the ID,
// because the index holds the earliest record of each ID.
int EntriesWidget::__indexOf(std::string const& entryID) const
{
    BaseEntryData* record = __recordOf(entryID);
    if (!record)
        return -1;
    EntryList const& list = *__entries;
    auto at = std::find(list.begin(), list.end(), record);
    return at == list.end() ? -1 : int(at - list.begin());
}

void EntriesWidget::__pushRecord(BaseEntryData* entry)
{
    // Checked before the push, because the push moves the list's generation, which would then read
    // as a change made elsewhere.
    bool held = __idIndexHolds();
    __entries->push_back(entry);
    __renewLiveness();
    if (!held)
        return;
    __indexedGeneration = __entries->generation();
    // An appended entry cannot come before an earlier record of its ID, so a taken ID only marks
    // repeats.
    if (entry && !__idIndex.emplace(entry->entryID(), entry).second)
        __idIndexRepeats = true;
}

void EntriesWidget::__insertRecord(std::size_t index, BaseEntryData* entry)
{
    // As for a push, whether the index holds is read before the list changes.
    bool held = __idIndexHolds();
    __entries->insert(__entries->begin() + long(index), entry);
    __renewLiveness();
    __currentIndex = storedindex::afterInsert(__currentIndex, index);
    if (!held)
        return;
    __indexedGeneration = __entries->generation();
    // Whether an entry of the same ID comes before it is not known here: the index is built again.
    if (entry && !__idIndex.emplace(entry->entryID(), entry).second)
        __indexedList = nullptr;
}

BaseEntryData* EntriesWidget::__eraseRecord(std::size_t index)
{
    bool held = __idIndexHolds();
    // The record is read before the erase, because it is handed back to the caller.
    BaseEntryData* e = static_cast<EntryList const&>(*__entries)[index];
    __entries->erase(__entries->begin() + long(index));
    __renewLiveness();
    __currentIndex = storedindex::afterRemove(__currentIndex, index);
    if (!held)
        return e;
    __indexedGeneration = __entries->generation();
    auto found = e ? __idIndex.find(e->entryID()) : __idIndex.end();
    // Only the indexed first record of an ID changes the index. Erasing a later duplicate leaves
    // it as it was.
    if (found != __idIndex.end() && found->second == e) {
        // Another entry of the ID may now be the first: only a new index can tell.
        if (__idIndexRepeats)
            __indexedList = nullptr;
        else
            __idIndex.erase(found);
    }
    return e;
}

void EntriesWidget::__showInserted(std::size_t index)
{
    // The list already holds the new entry, so one-to-one means one row fewer than entries. For
    // example, 3 rows shown and 4 entries shows the new row alone. A null entry or -1 shows the
    // whole list again.
    long shown = _shownCount();
    if (static_cast<EntryList const&>(*__entries)[index] && shown >= 0 && std::size_t(shown) + 1 == __entries->size())
        _showInserted(index);
    else
        update();
}

void EntriesWidget::__showRemoved(std::size_t index, BaseEntryData* record)
{
    // The list is already one shorter. For example, 2 entries and 3 rows shown removes the one
    // row.
    long shown = _shownCount();
    if (record && shown >= 0 && std::size_t(shown) == __entries->size() + 1)
        _showRemoved(index, record);
    else
        update();
}

void EntriesWidget::__insertShown(std::size_t index, BaseEntryData* entry)
{
    // The current position is taken from the control before the record moves, and restored only
    // after the control has shown the change.
    int current = storedindex::afterInsert(currentIndex(), index);
    __insertRecord(index, entry);
    __showInserted(index);
    __restoreCurrent(current);
}

BaseEntryData* EntriesWidget::__removeShown(std::size_t index)
{
    int current = storedindex::afterRemove(currentIndex(), index);
    BaseEntryData* e = __eraseRecord(index);
    __showRemoved(index, e);
    __restoreCurrent(current);
    return e;
}

void EntriesWidget::__restoreCurrent(int index)
{
    EntryList const& list = *__entries;
    // Goes through the virtual setCurrentIndex, so the control's own selection follows.
    if (index >= 0 && std::size_t(index) < list.size() && list[std::size_t(index)] && index != currentIndex())
        setCurrentIndex(index);
}

void EntriesWidget::update() const { const_cast<EntriesWidget*>(this)->_setEntries(); }

// With this default, currentID answers empty and the insert and remove steps restore nothing.
int EntriesWidget::currentIndex() const { return -1; }

bool EntriesWidget::__setCurrentIndexCommon(int index)
{
    if (index < 0 || (std::size_t)index >= __entries->size())
        return false;
    __currentIndex = index;
    return true;
}

bool EntriesWidget::setCurrentIndex(int index)
{
    if (!__setCurrentIndexCommon(index))
        return false;
    // Only the latest request is kept, so the ID and value asked for before are cleared.
    __currentValue.clear();
    __currentID.clear();
    return true;
}

std::string EntriesWidget::currentID() const
{
    int index = currentIndex();
    if (index < 0 || (std::size_t)index >= __entries->size())
        return "";
    BaseEntryData* e = static_cast<EntryList const&>(*__entries)[(std::size_t)index];
    return e ? e->entryID() : "";
}

bool EntriesWidget::__setCurrentIDCommon(std::string const& entryID)
{
    if (!hasEntry(entryID))
        return false;
    __currentID = entryID;
    return true;
}

bool EntriesWidget::setCurrentID(std::string const& entryID)
{
    if (!__setCurrentIDCommon(entryID))
        return false;
    // With this class's setCurrentIndex, the ID just stored is cleared again, leaving the request
    // recorded by index.
    __currentIndex = -1;
    __currentValue.clear();
    int index = __indexOf(entryID);
    return index >= 0 && setCurrentIndex(index);
}

std::string EntriesWidget::currentValue() const { return text(); }

bool EntriesWidget::__setCurrentValueCommon(std::string const& value)
{
    // The first entry with the value is enough. Duplicate values are not told apart.
    for (std::size_t i = 0; i < __entries->size(); ++i) {
        BaseEntryData* e = static_cast<EntryList const&>(*__entries)[i];
        if (e && e->value() == value) {
            __currentValue = value;
            return true;
        }
    }
    // A combo box answers true even for a value no entry has.
    return type() == ComboBoxType;
}

bool EntriesWidget::setCurrentValue(std::string const& value)
{
    if (!__setCurrentValueCommon(value))
        return false;
    __currentIndex = -1;
    __currentID.clear();
    return true;
}

EntriesWidget::EntryList* EntriesWidget::entries() const { return __entries; }

bool EntriesWidget::hasEntry(std::string const& entryID) const { return __recordOf(entryID) != nullptr; }

void EntriesWidget::setEntries(EntryList const& entries, bool cleanup)
{
    _cleanupAndCopyEntries(entries, cleanup);
    update();
}

void EntriesWidget::_cleanupAndCopyEntries(EntryList const& entries, bool cleanup)
{
    // The new list may be the caller's copy of ours (entries()), so it is taken first.
    EntryList incoming;
    for (BaseEntryData* e : entries)
        incoming.push_back(e);
    // Each slot is nulled before its record is let go, so the list never holds a deleted record.
    if (cleanup) {
        for (std::size_t i = 0; i < __entries->size(); ++i) {
            BaseEntryData* e = (*__entries)[i];
            (*__entries)[i] = nullptr;
            HeldRecord::letGo(e);
        }
    }
    __entries->clear();
    for (BaseEntryData* e : incoming)
        __entries->push_back(e);
    // A walk over the old records that called out stops (their records may be gone).
    __renewLiveness();
}

void EntriesWidget::clearEntries(bool cleanup) { setEntries(EntryList(), cleanup); }

bool EntriesWidget::__appendEntry(BaseEntryData* entry)
{
    if (!entry)
        return false;
    // A refused entry is let go here, so the caller must not use it after the call.
    if (hasEntry(entry->entryID())) {
        HeldRecord::letGo(entry);
        return false;
    }
    __pushRecord(entry);
    return true;
}

void EntriesWidget::pushEntry(BaseEntryData* entry)
{
    // Shown only when it was appended, at the new last position.
    if (__appendEntry(entry))
        __showInserted(__entries->size() - 1);
}

BaseEntryData* EntriesWidget::popEntry()
{
    if (__entries->empty())
        return nullptr;
    // The record goes to the caller, unlike with clearEntries(true).
    return __removeShown(__entries->size() - 1);
}

bool EntriesWidget::insertEntry(BaseEntryData* entry, std::string const& afterID)
{
    if (!entry)
        return false;
    // The entry is let go both when its ID is taken and when afterID is missing.
    if (hasEntry(entry->entryID()) || !hasEntry(afterID)) {
        HeldRecord::letGo(entry);
        return false;
    }
    // The entry lands just after the first entry with afterID.
    __insertShown(std::size_t(__indexOf(afterID)) + 1, entry);
    return true;
}

BaseEntryData* EntriesWidget::removeEntry(std::string const& entryID)
{
    int index = __indexOf(entryID);
    // Removes the first entry with the ID and leaves any later duplicate in place.
    return index < 0 ? nullptr : __removeShown(std::size_t(index));
}

bool EntriesWidget::__removeRecord(BaseEntryData* record, bool fromEnd, int hint)
{
    EntryList const& list = *__entries;
    if (!record)
        return false;
    std::size_t n = list.size();
    std::size_t at = n;
    // A matching hint skips the scan. For list [A, B, A] and record A, hint 0 removes position 0,
    // and with no hint fromEnd removes position 2.
    if (hint >= 0 && std::size_t(hint) < n && list[std::size_t(hint)] == record)
        at = std::size_t(hint);
    for (std::size_t k = 0; k < n && at == n; ++k) {
        std::size_t i = fromEnd ? n - 1 - k : k;
        if (list[i] == record)
            at = i;
    }
    if (at == n)
        return false;
    __removeShown(at);
    return true;
}

// These defaults show every change as a full update through _setEntries, which does nothing here.
long EntriesWidget::_shownCount() const { return -1; }

void EntriesWidget::_showInserted(std::size_t) { update(); }

void EntriesWidget::_showRemoved(std::size_t, BaseEntryData*) { update(); }

void EntriesWidget::_setEntries() {}

}  // namespace plugin
}  // namespace nuv
