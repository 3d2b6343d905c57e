/*
 * Keeps the column entry records in a heap-allocated list, along with a recorded current index and
 * ID and a list of column names. Each list operation looks records up by ID with a linear search,
 * takes over or hands back ownership, renews liveness so walks over the old list stop, shifts the
 * recorded index, and then calls the virtual update(). currentIndex() always returns -1 here, so
 * currentID() and currentEntry() only return results once a subclass overrides it. update()
 * forwards to _setEntries(), which does nothing at this level.
 */
#include "framework/Sources/lists/nuvpluginColumnEntriesWidget.h"

#include "framework/Sources/lists/nuvpluginBaseColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginStoredIndex.h"

namespace nuv {
namespace plugin {

// Named columns: one column per name, with a header shown.
ColumnEntriesWidget::ColumnEntriesWidget(Rect const& frame, NameList const& columnNames)
    : Widget(UnknownType, frame, ""), __hasHeader(true), __columnNames(nullptr), __entries(nullptr), __currentIndex(-1)
{
    __constructCommon();
    for (std::string const& name : columnNames)
        __columnNames->push_back(name);
}

// A counted column list: one empty name per column and no header, so columnNames() returns null.
ColumnEntriesWidget::ColumnEntriesWidget(Rect const& frame, uint16_t columnCount)
    : Widget(UnknownType, frame, ""), __hasHeader(false), __columnNames(nullptr), __entries(nullptr), __currentIndex(-1)
{
    __constructCommon();
    for (uint16_t i = 0; i < columnCount; ++i)
        __columnNames->push_back("");
}

ColumnEntriesWidget::~ColumnEntriesWidget() { __destructCommon(); }

void ColumnEntriesWidget::__constructCommon()
{
    __currentIndex = -1;
    __currentID.clear();
    __columnNames = new NameList;
    __entries = new EntryList;
}

// Whether the records are let go depends on __cleanupColumnEntriesWidgetEntries. Each slot is
// nulled before its record is let go, so the list never holds a pointer that has been let go.
void ColumnEntriesWidget::__destructCommon()
{
    delete __columnNames;
    __columnNames = nullptr;
    if (!__entries)
        return;
    if (__cleanupColumnEntriesWidgetEntries) {
        for (size_t i = 0; i < __entries->size(); ++i) {
            BaseColumnEntryData* e = (*__entries)[i];
            (*__entries)[i] = nullptr;
            HeldRecord::letGo(e);
        }
    }
    delete __entries;
    __entries = nullptr;
}

// Returns the first match and skips null slots; -1 when no record has the ID. An empty ID matches
// only a record whose ID is empty.
int ColumnEntriesWidget::__indexOf(std::string const& entryID) const
{
    for (size_t i = 0; i < __entries->size(); ++i) {
        BaseColumnEntryData* e = (*__entries)[i];
        if (e && e->entryID() == entryID)
            return int(i);
    }
    return -1;
}

void ColumnEntriesWidget::update() const { const_cast<ColumnEntriesWidget*>(this)->_setEntries(); }

int ColumnEntriesWidget::currentIndex() const { return -1; }

// Accepts 0 through size-1 only. With 5 entries, index 5 or -1 returns false and leaves the
// recorded index unchanged.
bool ColumnEntriesWidget::__setCurrentIndexCommon(int index)
{
    if (index < 0 || size_t(index) >= __entries->size())
        return false;
    __currentIndex = index;
    return true;
}

bool ColumnEntriesWidget::setCurrentIndex(int index)
{
    if (!__setCurrentIndexCommon(index))
        return false;
    __currentID.clear();
    return true;
}

// Goes through the virtual currentIndex(). With this class's -1, the result is an empty string,
// and so is a null slot at the index.
std::string ColumnEntriesWidget::currentID() const
{
    int index = currentIndex();
    if (index < 0 || size_t(index) >= __entries->size())
        return "";
    BaseColumnEntryData* e = (*__entries)[size_t(index)];
    return e ? e->entryID() : "";
}

bool ColumnEntriesWidget::__setCurrentIDCommon(std::string const& entryID)
{
    if (__indexOf(entryID) < 0)
        return false;
    __currentID = entryID;
    return true;
}

// The recorded index is reset before setCurrentIndex runs. Because that call is virtual, a
// subclass's version makes the selection.
bool ColumnEntriesWidget::setCurrentID(std::string const& entryID)
{
    if (!__setCurrentIDCommon(entryID))
        return false;
    __currentIndex = -1;
    return setCurrentIndex(__indexOf(entryID));
}

bool ColumnEntriesWidget::hasHeader() const { return __hasHeader; }

uint16_t ColumnEntriesWidget::columnCount() const { return uint16_t(__columnNames->size()); }

ColumnEntriesWidget::NameList* ColumnEntriesWidget::columnNames() const { return hasHeader() ? __columnNames : nullptr; }

ColumnEntriesWidget::EntryList* ColumnEntriesWidget::entries() const { return __entries; }

bool ColumnEntriesWidget::hasEntry(std::string const& entryID) const { return __indexOf(entryID) >= 0; }

BaseColumnEntryData* ColumnEntriesWidget::currentEntry() const
{
    int index = currentIndex();
    if (index < 0 || size_t(index) >= __entries->size())
        return nullptr;
    return (*__entries)[size_t(index)];
}

void ColumnEntriesWidget::setEntries(EntryList const& entries, bool cleanup)
{
    _cleanupAndCopyEntries(entries, cleanup);
    update();
}

// The incoming pointers are copied into a local list first, so the source list can be the widget's
// own list, which is cleared next. With cleanup false, the old records stay with whoever else
// holds them.
void ColumnEntriesWidget::_cleanupAndCopyEntries(EntryList const& entries, bool cleanup)
{
    EntryList incoming;
    for (BaseColumnEntryData* e : entries)
        incoming.push_back(e);
    if (cleanup) {
        for (size_t i = 0; i < __entries->size(); ++i) {
            BaseColumnEntryData* e = (*__entries)[i];
            (*__entries)[i] = nullptr;
            HeldRecord::letGo(e);
        }
    }
    __entries->clear();
    for (BaseColumnEntryData* e : incoming)
        __entries->push_back(e);
    // A walk over the old records that called out stops (their records may be gone).
    __renewLiveness();
}

void ColumnEntriesWidget::clearEntries(bool cleanup) { setEntries(EntryList(), cleanup); }

// A record whose ID already exists is let go rather than stored, so the caller gives up the
// pointer in either case.
void ColumnEntriesWidget::pushEntry(BaseColumnEntryData* entry)
{
    if (!entry)
        return;
    if (hasEntry(entry->entryID())) {
        HeldRecord::letGo(entry);
        return;
    }
    __entries->push_back(entry);
    __renewLiveness();
    update();
}

// The popped record goes back to the caller, who now owns it. The removed position equals the new
// size: with 4 entries, index 3 is removed and afterRemove gets 3.
BaseColumnEntryData* ColumnEntriesWidget::popEntry()
{
    if (__entries->empty())
        return nullptr;
    BaseColumnEntryData* e = __entries->back();
    __entries->pop_back();
    __renewLiveness();
    __currentIndex = storedindex::afterRemove(__currentIndex, __entries->size());
    update();
    return e;
}

// Refused when the ID is already present or afterID is missing. The record is let go in both
// cases, so the caller must not use it after a false result.
bool ColumnEntriesWidget::insertEntry(BaseColumnEntryData* entry, std::string const& afterID)
{
    if (!entry)
        return false;
    if (hasEntry(entry->entryID()) || !hasEntry(afterID)) {
        HeldRecord::letGo(entry);
        return false;
    }
    int index = __indexOf(afterID);
    // Inserted right after afterID. If afterID is at index 2, the record goes to index 3, and
    // afterInsert adjusts the recorded index for position 3.
    __entries->insert(__entries->begin() + index + 1, entry);
    __renewLiveness();
    __currentIndex = storedindex::afterInsert(__currentIndex, size_t(index) + 1);
    update();
    return true;
}

// The record is handed back to the caller, not let go. A missing ID returns null and changes
// nothing.
BaseColumnEntryData* ColumnEntriesWidget::removeEntry(std::string const& entryID)
{
    int index = __indexOf(entryID);
    if (index < 0)
        return nullptr;
    BaseColumnEntryData* e = (*__entries)[size_t(index)];
    __entries->erase(size_t(index));
    __renewLiveness();
    __currentIndex = storedindex::afterRemove(__currentIndex, size_t(index));
    update();
    return e;
}

void ColumnEntriesWidget::_setEntries() {}

}  // namespace plugin
}  // namespace nuv
