#pragma once
// The menu of a panel's title bar: entries (a "-" value makes a separator), check marks and a
// callback when the user chooses an entry. Filled by the application, then handed to a panel
// with Panel::setFlyoutMenu. Before that, check marks are kept here and handed over on attaching;
// afterwards they, the callbacks and updates go to the panel. Copies share one flyout.
#include <string>
#include <vector>

#include "framework/core/foundation/Callback.h"
#include "framework/core/lists/ListEntry.h"

namespace nuv {
namespace plugin {
class Panel;
class PopupMenu;
}  // namespace plugin
namespace core {

class __IntFlyoutData;
class __IntWidgetData;
class Panel;

class Flyout {
public:
    Flyout();
    // Copies of the entries (those without data are left out); the first is current.
    explicit Flyout(std::vector<ListEntry> const& entries);
    Flyout(Flyout const& other);
    virtual ~Flyout();

    virtual Flyout& operator=(Flyout const& other);
    virtual int currentIndex() const;
    virtual std::string currentID() const;
    virtual std::string currentValue() const;
    // A new copy the caller owns; null when nothing is current.
    virtual ListEntry* currentEntry() const;
    virtual bool currentUserData(void*& data) const;
    // The flyout's own copies, in menu order; null for an emptied flyout.
    virtual std::vector<ListEntry*> const* entries() const;
    virtual void setEntries(std::vector<ListEntry> const& entries);
    virtual bool hasEntry(std::string const& entryID) const;
    virtual bool pushEntry(ListEntry const& entry);
    virtual bool popEntry(ListEntry& entry);
    virtual bool insertEntry(std::string const& afterID, ListEntry const& entry);
    virtual bool removeEntry(std::string const& entryID, ListEntry& entry);
    virtual void clearEntries();
    // The panel handle it was attached through, while that handle and the panel live; else null.
    virtual Panel* panel() const;
    // Runs the selection-made callback as a choice in the menu would.
    virtual void selectionMade();
    virtual Callback* selectionMadeCallback() const;
    virtual void setSelectionMadeCallback(Callback const& callback);
    // Only once attached.
    virtual Callback* showingCallback() const;
    virtual void setShowingCallback(Callback const& callback);
    // Positions count every entry from 0, separators included.
    virtual bool entryChecked(int index) const;
    virtual bool checkEntry(int index, bool state);
    virtual bool entryChecked(std::string const& entryID) const;
    virtual bool checkEntry(std::string const& entryID, bool state);
    // Rebuilds the panel's host menu from the entries; nothing before attaching.
    virtual void update();

    nuv::plugin::PopupMenu* __menu() const;
    __IntFlyoutData* __record() const;
    // The panel's implementation while the flyout is attached to a live panel that shows it.
    nuv::plugin::Panel* __attachedPanel() const;

private:
    void __make(std::vector<ListEntry> const& entries);

    __IntWidgetData* _data;
};

}  // namespace core
}  // namespace nuv
