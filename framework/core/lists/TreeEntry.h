#pragma once
// One node of a tree view: an ID, a value (a text or a picture), the caller's user data (nothing
// here frees it), an enabled and an expanded flag, and child entries. Copies share one record
// and one list of children, so a child pushed through one copy is seen through all of them; a
// child is itself a shared handle, not a copy. The last copy deletes the record and lets go of
// the children. An entry made with an empty ID is empty.
#include <cstdint>
#include <string>

#include "framework/core/lists/EntryValue.h"

namespace nuv {
namespace plugin {
class BaseTreeEntryData;
}
namespace core {

class __IntTreeEntry;
class __TreeEntryContainerID;
class TreeEntry;
nuv::plugin::BaseTreeEntryData* __accessImpl(TreeEntry const& entry);

class TreeEntry {
public:
    TreeEntry();
    TreeEntry(std::string const& entryID, EntryValue const& value, void* userData, bool enabled, bool expanded);
    TreeEntry(TreeEntry const& other);
    virtual ~TreeEntry();

    virtual TreeEntry& operator=(TreeEntry const& other);
    virtual bool isEmpty() const;
    virtual std::string entryID() const;
    virtual void setEntryID(std::string const& entryID);
    // A picture while the record holds a light or dark id, else the text.
    virtual EntryValue value() const;
    // A text leaves the picture ids alone and a picture the text.
    virtual void setValue(EntryValue const& value);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool expanded() const;
    virtual void setExpanded(bool expanded);
    virtual void* userData() const;
    virtual void setUserData(void* userData);
    virtual uint32_t childCount() const;
    // A new handle on the kid, owned by the caller; null past the last kid.
    virtual TreeEntry* childAtIndex(uint32_t index) const;
    // False for an empty entry, and for this entry itself or one that holds it among its
    // descendants (the tree would hold itself).
    virtual bool pushChild(TreeEntry const& entry);
    // The last kid, now out of the children; false without kids.
    virtual bool popChild(TreeEntry& entry);
    // Equal when both share one record (or both are empty).
    virtual bool operator==(TreeEntry const& other) const;
    virtual bool operator!=(TreeEntry const& other) const;

    static const char* const separatorValue;

private:
    friend nuv::plugin::BaseTreeEntryData* __accessImpl(TreeEntry const& entry);

    nuv::plugin::BaseTreeEntryData* __impl() const;

public:
    __TreeEntryContainerID* __container() const;

private:

    __IntTreeEntry* _data;
};

}  // namespace core
}  // namespace nuv
