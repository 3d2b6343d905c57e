#pragma once
// The public pop-up menu handle: the user picks one of the entries. Copies share one menu; the
// handles keep their own copies of the entries, so the entries outlive the caller's. An entry
// whose value is ListEntry::separatorValue shows as a separator. Entries without data are left
// out.
#include <string>
#include <vector>

#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/lists/ListEntry.h"

namespace nuv {
namespace plugin {
class PopupMenu;
}
namespace core {

class Font;
class __IntPopupData;

class PopupMenu : public Widget {
public:
    PopupMenu();
    PopupMenu(PopupMenu const& other);
    // Height 21, without entries.
    PopupMenu(Point const& origin, double width);
    PopupMenu(Point const& origin, double width, std::vector<ListEntry> const& entries, std::string const& initialID);
    PopupMenu(Point const& origin, double width, std::vector<ListEntry> const& entries, int initialIndex);
    virtual ~PopupMenu();

    virtual PopupMenu* clone() const;
    // A new, independent menu with copies of the entries (a font menu's with their own fonts).
    virtual PopupMenu* duplicate() const;
    // Shows the entries again, keeping the current ID.
    virtual void update();
    virtual PopupMenu& operator=(PopupMenu const& other);
    // Shows an empty item and selects it; the public entries do not list it.
    virtual bool selectUnknownEntry();
    virtual bool deselectUnknownEntry();
    virtual int currentIndex() const;
    virtual bool setCurrentIndex(int index);
    virtual std::string currentID() const;
    virtual bool setCurrentID(std::string const& entryID);
    virtual std::string currentValue() const;
    // Only a value some entry has.
    virtual bool setCurrentValue(std::string const& value);
    // A new copy owned by the caller; null when none is chosen (or the blank entry is).
    virtual ListEntry* currentEntry() const;
    // In a font menu the user data is the entry's Font, made by the menu; it lives while the menu
    // or any entry record naming it does.
    virtual bool currentUserData(void*& data) const;
    virtual std::vector<ListEntry*> const* entries() const;
    virtual void setEntries(std::vector<ListEntry> const& entries);
    virtual bool hasEntry(std::string const& entryID) const;
    // False for an ID already present or an empty entry.
    virtual bool pushEntry(ListEntry const& entry);
    virtual bool popEntry(ListEntry& entry);
    virtual bool insertEntry(std::string const& afterID, ListEntry const& entry);
    virtual bool removeEntry(std::string const& entryID, ListEntry& entry);
    virtual void clearEntries();
    // Runs the value-changed callback as a user's choice would.
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(Callback const& callback);

    // Each host font name once, in the host's order; entry IDs and values are the names and the
    // user data a Font the menu made, kept while the menu or any entry record naming it lives.
    static PopupMenu FontMenu(Point const& origin, double width, Font const& initialFont);

    static void __registerHandleMaker();

private:
    nuv::plugin::PopupMenu* __menu() const;
    __IntPopupData* __popupData() const;
    void __registerWithEntries(nuv::plugin::PopupMenu* impl, std::vector<ListEntry> const& entries);
    // The entry copies go when this is the last handle.
    void __letGo();
};

}  // namespace core
}  // namespace nuv
