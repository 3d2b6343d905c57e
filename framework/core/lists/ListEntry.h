#pragma once
// One row of a flat list (list view, pop-up menu, combo box): an ID, a value text, an enabled flag
// and the caller's user data, which nothing here frees. Copies share one record, so a value set
// through one copy is seen through all of them and by every control that shows the entry; the
// last copy deletes it. An entry made with an empty ID is empty.
#include <string>

namespace nuv {
namespace plugin {
class BaseEntryData;
}
namespace core {

class __IntListEntry;
class ListEntry;
nuv::plugin::BaseEntryData* __accessImpl(ListEntry const& entry);

class ListEntry {
public:
    ListEntry();
    ListEntry(std::string const& entryID, std::string const& value, void* userData, bool enabled);
    ListEntry(ListEntry const& other);
    virtual ~ListEntry();

    virtual ListEntry& operator=(ListEntry const& other);
    virtual bool isEmpty() const;
    virtual std::string entryID() const;
    virtual void setEntryID(std::string const& entryID);
    virtual std::string value() const;
    virtual void setValue(std::string const& value);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual void* userData() const;
    virtual void setUserData(void* userData);
    // Equal when both share one record (or both are empty).
    virtual bool operator==(ListEntry const& other) const;
    virtual bool operator!=(ListEntry const& other) const;

    // "-": a pop-up menu shows such an entry as a separator.
    static const char* const separatorValue;

private:
    friend nuv::plugin::BaseEntryData* __accessImpl(ListEntry const& entry);

    nuv::plugin::BaseEntryData* __impl() const;

    __IntListEntry* _data;
};

}  // namespace core
}  // namespace nuv
