#pragma once
// One node of a tree view with columns: a tree entry with one value (a text or a picture) and one
// user data pointer (the caller's; nothing here frees it) per column. Copies share one record and
// one list of children, which are shared handles as a tree entry's are. An entry made with an
// empty ID is empty.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/lists/EntryValue.h"

namespace nuv {
namespace plugin {
class BaseTreeColumnEntryData;
}
namespace core {

class __IntTreeColumnEntry;
class __TreeColumnEntryContainerID;
class TreeColumnEntry;
nuv::plugin::BaseTreeColumnEntryData* __accessImpl(TreeColumnEntry const& entry);

class TreeColumnEntry {
public:
    TreeColumnEntry();
    TreeColumnEntry(std::string const& entryID, std::vector<EntryValue> const& values, std::vector<void*> const& userData,
                    bool enabled, bool expanded);
    TreeColumnEntry(TreeColumnEntry const& other);
    virtual ~TreeColumnEntry();

    virtual TreeColumnEntry& operator=(TreeColumnEntry const& other);
    virtual bool isEmpty() const;
    virtual std::string entryID() const;
    virtual void setEntryID(std::string const& entryID);
    // A picture where a column's light or dark id is set, else the column's text.
    virtual std::vector<EntryValue> values() const;
    // Replaces every column, texts and pictures alike.
    virtual void setValues(std::vector<EntryValue> const& values);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool expanded() const;
    virtual void setExpanded(bool expanded);
    virtual std::vector<void*> userData() const;
    virtual void setUserData(std::vector<void*> const& userData);
    virtual uint32_t childCount() const;
    // A new handle on the kid, owned by the caller; null past the last kid.
    virtual TreeColumnEntry* childAtIndex(uint32_t index) const;
    // False for an empty entry, and for this entry itself or one that holds it among its
    // descendants.
    virtual bool pushChild(TreeColumnEntry const& entry);
    // The last kid, now out of the children; false without kids.
    virtual bool popChild(TreeColumnEntry& entry);
    // Equal when both share one record (or both are empty).
    virtual bool operator==(TreeColumnEntry const& other) const;
    virtual bool operator!=(TreeColumnEntry const& other) const;

    static const char* const separatorValue;

    __TreeColumnEntryContainerID* __container() const;

private:
    friend nuv::plugin::BaseTreeColumnEntryData* __accessImpl(TreeColumnEntry const& entry);

    nuv::plugin::BaseTreeColumnEntryData* __impl() const;

    __IntTreeColumnEntry* _data;
};

}  // namespace core
}  // namespace nuv
