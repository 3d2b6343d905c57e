#pragma once
// The implementation base of the controls that show a flat list of entries (list view, pop-up
// menu, combo box): the ordered entry records, list operations that keep IDs unique, and the
// selection last asked for by index, ID or value, which a control without its platform view
// answers from and applies once it has one. Showing the list is the subclass's _setEntries.
//
// The records are held as plain pointers. They are deleted here only at destruction while
// __cleanupEntriesWidgetEntries is on, by setEntries/clearEntries with cleanup, and when
// pushEntry/insertEntry refuse one; popEntry and removeEntry hand theirs to the caller.
//
// Adding, inserting or removing one entry changes only that entry's row or item
// (_showInserted/_showRemoved), and the entry that was current stays current wherever it moved.
#include <string>
#include <unordered_map>

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class BaseEntryData;

class EntriesWidget : public virtual Widget {
public:
    typedef nuv::utils::Vector<BaseEntryData*> EntryList;

    EntriesWidget(Rect const& frame, std::string const& text);
    virtual ~EntriesWidget();

    // Shows the list again (_setEntries).
    virtual void update() const;
    // -1 here; the controls answer their selection.
    virtual int currentIndex() const;
    virtual bool setCurrentIndex(int index);
    // The ID of the entry at currentIndex(), or empty.
    virtual std::string currentID() const;
    virtual bool setCurrentID(std::string const& entryID);
    // The control's text().
    virtual std::string currentValue() const;
    // Only a value some entry has, except in a combo box (any value).
    virtual bool setCurrentValue(std::string const& value);
    // The list itself, not a copy.
    virtual EntryList* entries() const;
    virtual bool hasEntry(std::string const& entryID) const;
    // With cleanup the records held before are deleted first.
    virtual void setEntries(EntryList const& entries, bool cleanup);
    // Deletes an entry whose ID is present.
    virtual void pushEntry(BaseEntryData* entry);
    // The last entry, now the caller's; null for an empty list.
    virtual BaseEntryData* popEntry();
    // Deletes the entry and answers false when its ID is present or afterID is not.
    virtual bool insertEntry(BaseEntryData* entry, std::string const& afterID);
    // The first entry with the ID, now the caller's; null when there is none.
    virtual BaseEntryData* removeEntry(std::string const& entryID);
    virtual void clearEntries(bool cleanup);
    virtual void _setEntries();
    virtual void _cleanupAndCopyEntries(EntryList const& entries, bool cleanup);
    // How many items or rows the control shows, one for each non-null entry while they stand for
    // the entries one to one; -1 without its view (the default). Only while they stand one to one
    // does a change show its own item or row alone (_showInserted, _showRemoved); otherwise the
    // whole list is shown again.
    virtual long _shownCount() const;
    // The control shows the non-null record now at index, just put in the list.
    virtual void _showInserted(std::size_t index);
    // The control stops showing the record that was at index, just taken out of the list.
    virtual void _showRemoved(std::size_t index, BaseEntryData* record);

    // Takes the record out of the list (its occurrence nearest the end with fromEnd; the one at
    // hint when it is there) and shows the change; false when the list does not hold it. The
    // record is the caller's.
    bool __removeRecord(BaseEntryData* record, bool fromEnd, int hint = -1);
    // Position of the first non-null entry with the ID, or -1.
    int __indexOf(std::string const& entryID) const;

    // The selection last asked for (tests and the subclasses read it).
    int __storedIndex() const { return __currentIndex; }
    std::string const& __storedID() const { return __currentID; }
    std::string const& __storedValue() const { return __currentValue; }

protected:
    // Appends entry, keeping the index by ID without building it again.
    void __pushRecord(BaseEntryData* entry);
    // Appends entry unless it is null or its ID is taken (then it is deleted): whether it was.
    bool __appendEntry(BaseEntryData* entry);
    bool __setCurrentIndexCommon(int index);
    bool __setCurrentIDCommon(std::string const& entryID);
    bool __setCurrentValueCommon(std::string const& value);

private:
    EntriesWidget(EntriesWidget const&);
    EntriesWidget& operator=(EntriesWidget const&);

    void __constructCommon();
    void __destructCommon();
    // The index by ID, built again when the list (or any entry's ID) may have changed otherwise
    // than through the steps below, which keep it.
    bool __idIndexHolds() const;
    void __buildIDIndex() const;
    // The first non-null record with the ID, or null.
    BaseEntryData* __recordOf(std::string const& entryID) const;
    void __insertRecord(std::size_t index, BaseEntryData* entry);
    BaseEntryData* __eraseRecord(std::size_t index);
    // Shows the one change through _showInserted/_showRemoved, or the whole list again.
    void __showInserted(std::size_t index);
    void __showRemoved(std::size_t index, BaseEntryData* record);
    // Puts entry in at index or takes the record at index out, shows it, and makes the entry that
    // was current current again where it now stands.
    void __insertShown(std::size_t index, BaseEntryData* entry);
    BaseEntryData* __removeShown(std::size_t index);
    // Makes the entry at index current unless it already is; nothing for -1 or a null slot.
    void __restoreCurrent(int index);

    EntryList* __entries;
    // The first non-null record of each ID; positions are found by the record.
    mutable std::unordered_map<std::string, BaseEntryData*> __idIndex;
    mutable bool __idIndexRepeats = false;
    mutable EntryList const* __indexedList = nullptr;
    mutable std::size_t __indexedGeneration = 0;
    mutable std::size_t __indexedIDChanges = 0;
    int __currentIndex;
    std::string __currentID;
    std::string __currentValue;
};

}  // namespace plugin
}  // namespace nuv
