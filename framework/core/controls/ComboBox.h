#pragma once
// The public combo box handle: an editable text with a list of suggested entries; the user types
// any text or picks an entry. Copies share one combo box; the handles keep their own copies of
// the entries. Entries without data are left out.
#include <string>
#include <vector>

#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/lists/ListEntry.h"

namespace nuv {
namespace plugin {
class ComboBox;
}
namespace core {

class __PublicEntryList;

class ComboBox : public Widget {
public:
    enum Alignment {
        LeftAlignment = 10,
        CenterAlignment = 20,
        RightAlignment = 30,
    };

    ComboBox();
    ComboBox(ComboBox const& other);
    // Height 21, without entries or selection.
    ComboBox(Point const& origin, double width);
    // -1 selects nothing.
    ComboBox(Point const& origin, double width, std::vector<ListEntry> const& entries, int initialIndex);
    virtual ~ComboBox();

    virtual ComboBox* clone() const;
    // A new, independent combo box with copies of the entries without their user data.
    virtual ComboBox* duplicate() const;
    // Shows the entries again, keeping the text.
    virtual void update();
    virtual ComboBox& operator=(ComboBox const& other);
    virtual Alignment alignment() const;
    virtual void setAlignment(Alignment alignment);
    virtual bool bold() const;
    virtual void setBold(bool bold);
    virtual bool italic() const;
    virtual void setItalic(bool italic);
    // The list item selected in the control.
    virtual int currentIndex() const;
    virtual bool setCurrentIndex(int index);
    virtual std::string currentID() const;
    virtual bool setCurrentID(std::string const& entryID);
    // The text shown.
    virtual std::string currentValue() const;
    // Any text.
    virtual bool setCurrentValue(std::string const& value);
    // A new copy owned by the caller; null when no list item is selected.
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
    virtual void valueChanging();
    virtual Callback* valueChangingCallback() const;
    virtual void setValueChangingCallback(Callback const& callback);
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(Callback const& callback);

    // The first entry with the value selected; without one the value is the text.
    static ComboBox ComboBoxWithValue(Point const& origin, double width, std::vector<ListEntry> const& entries,
                                      std::string const& initialValue);
    // The first entry with the ID selected, else nothing.
    static ComboBox ComboBoxWithID(Point const& origin, double width, std::vector<ListEntry> const& entries,
                                   std::string const& initialID);

    static void __registerHandleMaker();

private:
    nuv::plugin::ComboBox* __box() const;
    __PublicEntryList* __list() const;
    void __registerWithEntries(nuv::plugin::ComboBox* impl, std::vector<ListEntry> const& entries);
    // The entry copies go when this is the last handle.
    void __letGo();
};

}  // namespace core
}  // namespace nuv
