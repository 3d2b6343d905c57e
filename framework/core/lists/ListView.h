#pragma once
// The public flat list handle: the user picks one of the entries, shown as the rows of one
// column; a changed choice runs the value-changed callback. Copies share one list; the handles
// keep their own copies of the entries, so the entries outlive the caller's handles. Entries
// without data are left out.
#include <string>
#include <vector>

#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/lists/ListEntry.h"

namespace nuv {
namespace plugin {
class ListView;
}
namespace core {

class __PublicEntryList;

class ListView : public Widget {
public:
    ListView();
    ListView(ListView const& other);
    // Without entries.
    explicit ListView(Rect const& frame);
    // The entry at the index is selected; an index outside the entries selects nothing.
    ListView(Rect const& frame, std::vector<ListEntry> const& entries, int initialIndex);
    // The last entry with the ID is selected, the first entry when none has it.
    ListView(Rect const& frame, std::vector<ListEntry> const& entries, std::string const& initialID);
    virtual ~ListView();

    virtual ListView* clone() const;
    // A new, independent list with new entries of the same IDs, values and flags (no user data).
    virtual ListView* duplicate() const;
    // Shows changed entries and selects the entry of the current ID again.
    virtual void update();
    virtual ListView& operator=(ListView const& other);
    virtual void deselectAll();
    virtual int currentIndex() const;
    virtual bool setCurrentIndex(int index);
    virtual std::string currentID() const;
    virtual bool setCurrentID(std::string const& entryID);
    virtual std::string currentValue() const;
    virtual bool setCurrentValue(std::string const& value);
    // A new copy owned by the caller; null when none is selected.
    virtual ListEntry* currentEntry() const;
    virtual bool currentUserData(void*& data) const;
    virtual std::vector<ListEntry*> const* entries() const;
    virtual bool hasEntry(std::string const& entryID) const;
    virtual void setEntries(std::vector<ListEntry> const& entries);
    // False for an ID already present or an empty entry.
    virtual bool pushEntry(ListEntry const& entry);
    virtual bool popEntry(ListEntry& entry);
    virtual bool insertEntry(std::string const& afterID, ListEntry const& entry);
    virtual bool removeEntry(std::string const& entryID, ListEntry& entry);
    virtual void clearEntries();
    // As a user's choice: the window becomes key, the list first responder, the callback runs.
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(Callback const& callback);

    static void __registerHandleMaker();

private:
    nuv::plugin::ListView* __list() const;
    __PublicEntryList* __copies() const;
    void __register(nuv::plugin::ListView* impl, std::vector<ListEntry> const& entries);
    // The stored copies go when this is the last handle.
    void __letGo();
};

}  // namespace core
}  // namespace nuv
