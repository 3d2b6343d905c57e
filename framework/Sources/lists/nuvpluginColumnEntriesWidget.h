#pragma once
// The implementation base of the column view: the entries widget's list operations and recorded
// index and ID over column entry records, and a fixed number of columns, named (with a header
// row) or counted (without one). The records are held and deleted as the entries widget's are,
// under __cleanupColumnEntriesWidgetEntries.
#include <cstdint>
#include <string>

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {

class BaseColumnEntryData;

class ColumnEntriesWidget : public virtual Widget {
public:
    typedef nuv::utils::Vector<BaseColumnEntryData*> EntryList;
    typedef nuv::utils::Vector<std::string> NameList;

    // A header with the names.
    ColumnEntriesWidget(Rect const& frame, NameList const& columnNames);
    // No header; as many unnamed columns as the count.
    ColumnEntriesWidget(Rect const& frame, uint16_t columnCount);
    virtual ~ColumnEntriesWidget();

    virtual void update() const;
    virtual int currentIndex() const;
    virtual bool setCurrentIndex(int index);
    virtual std::string currentID() const;
    virtual bool setCurrentID(std::string const& entryID);
    virtual bool hasHeader() const;
    virtual uint16_t columnCount() const;
    // Null without a header.
    virtual NameList* columnNames() const;
    virtual EntryList* entries() const;
    virtual bool hasEntry(std::string const& entryID) const;
    virtual void setEntries(EntryList const& entries, bool cleanup);
    virtual void pushEntry(BaseColumnEntryData* entry);
    virtual BaseColumnEntryData* popEntry();
    virtual bool insertEntry(BaseColumnEntryData* entry, std::string const& afterID);
    virtual BaseColumnEntryData* removeEntry(std::string const& entryID);
    virtual void clearEntries(bool cleanup);
    virtual void _setEntries();
    virtual void _cleanupAndCopyEntries(EntryList const& entries, bool cleanup);

    // The record at currentIndex(); null outside the entries.
    BaseColumnEntryData* currentEntry() const;
    int __storedIndex() const { return __currentIndex; }

protected:
    bool __setCurrentIndexCommon(int index);
    // What the view selects, -1 for nothing, as the index to answer without a selection.
    void __setStoredIndex(int index) { __currentIndex = index; }
    bool __setCurrentIDCommon(std::string const& entryID);
    void __setHeader(bool header) { __hasHeader = header; }
    NameList* __names() const { return __columnNames; }

private:
    ColumnEntriesWidget(ColumnEntriesWidget const&);
    ColumnEntriesWidget& operator=(ColumnEntriesWidget const&);

    void __constructCommon();
    void __destructCommon();
    int __indexOf(std::string const& entryID) const;

    bool __hasHeader;
    NameList* __columnNames;
    EntryList* __entries;
    int __currentIndex;
    std::string __currentID;
};

}  // namespace plugin
}  // namespace nuv
