#pragma once
// One row of a column view: an ID, one value (a text or a picture) per column, one user data
// pointer per column (the caller's; nothing here frees them) and an enabled flag. Copies share one
// record; the last copy deletes it. An entry made with an empty ID is empty.
#include <string>
#include <vector>

#include "framework/core/lists/EntryValue.h"

namespace nuv {
namespace plugin {
class BaseColumnEntryData;
}
namespace core {

class __IntColumnEntry;
class ColumnEntry;
nuv::plugin::BaseColumnEntryData* __accessImpl(ColumnEntry const& entry);

class ColumnEntry {
public:
    ColumnEntry();
    ColumnEntry(std::string const& entryID, std::vector<EntryValue> const& values, std::vector<void*> const& userData,
                bool enabled);
    ColumnEntry(ColumnEntry const& other);
    virtual ~ColumnEntry();

    virtual ColumnEntry& operator=(ColumnEntry const& other);
    virtual bool isEmpty() const;
    virtual std::string entryID() const;
    virtual void setEntryID(std::string const& entryID);
    // A picture comes back where its light or dark id is set, else the column's text.
    virtual std::vector<EntryValue> values() const;
    virtual void setValues(std::vector<EntryValue> const& values);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual std::vector<void*> userData() const;
    virtual void setUserData(std::vector<void*> const& userData);
    // Equal when both share one record (or both are empty).
    virtual bool operator==(ColumnEntry const& other) const;
    virtual bool operator!=(ColumnEntry const& other) const;

    static const char* const separatorValue;

private:
    friend nuv::plugin::BaseColumnEntryData* __accessImpl(ColumnEntry const& entry);

    nuv::plugin::BaseColumnEntryData* __impl() const;

    __IntColumnEntry* _data;
};

}  // namespace core
}  // namespace nuv
