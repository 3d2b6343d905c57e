/*
 * Wraps a pop-up menu meant as a panel's flyout in copyable handles. Each handle holds a shared
 * widget record. Its container keeps the menu widget and, in its entries data, one record with the
 * public entry copies, the panel attached through and any check marks set before attaching.
 * Operations reach the menu through __menu and the record through __record. Checks, callbacks and
 * updates go to the panel only while __attachedPanel finds it live and still showing this menu.
 * When the last handle goes and a panel still shows the menu, the menu is left to that panel.
 */
#include "framework/core/windows/Flyout.h"

#include <memory>

#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/Sources/windows/nuvpluginPanel.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/vocabulary/CallbackConversions.h"
#include "framework/core/windows/IntFlyoutData.h"
#include "framework/core/windows/IntWindowData.h"
#include "framework/core/windows/Panel.h"

namespace nuv {
namespace core {

namespace {

// Entries of a widget that has handles are the public side's: switched off while a handle goes.
class EntriesKept {
public:
    // Saves the global entry-cleanup flag and clears it for this object's lifetime. The destructor
    // restores the saved value, so nested guards and early returns leave the flag as they found
    // it.
    EntriesKept() : _saved(nuv::plugin::__cleanupEntriesWidgetEntries)
    {
        nuv::plugin::__cleanupEntriesWidgetEntries = false;
    }
    ~EntriesKept() { nuv::plugin::__cleanupEntriesWidgetEntries = _saved; }

private:
    bool _saved;
};

}  // namespace

nuv::plugin::Panel* __panelOfWindow(unsigned int windowID)
{
    // 0 is the panelID of a flyout never attached, so it skips the registry lookup.
    if (windowID == 0)
        return nullptr;
    __IntWindowData::Registry::Entry* e = __IntWindowData::Registry::entry(windowID);
    __WindowContainerID* c = e && e->first ? e->first->impl : nullptr;
    // Only a container of type 1 qualifies. A missing registry entry or an entry without a holder
    // gives null.
    if (!c || c->type != 1)
        return nullptr;
    // A window that is not a panel implementation also gives null through the cast.
    return dynamic_cast<nuv::plugin::Panel*>(c->window());
}

bool __flyoutMenuHeldByHandles(nuv::plugin::Widget* menu)
{
    if (!menu)
        return false;
    // Only the low 16 bits of the current ID key the widget registry; for example, 65541 looks up
    // entry 5.
    unsigned int id = (unsigned int)(uint16_t)menu->__currentID();
    __IntWidgetData::Registry::Entry* e = __IntWidgetData::Registry::entry(id);
    // The registered container must still hold this very menu; an entry now naming another widget
    // does not count.
    return e && e->first && e->first->impl && e->first->impl->widget == menu;
}

bool __flyoutMenuHeldByPanels(nuv::plugin::PopupMenu* menu, nuv::plugin::Panel* except)
{
    if (!menu)
        return false;
    // Every live panel is checked except the one given, so a panel letting go of the menu can ask
    // whether others still show it.
    for (nuv::plugin::Panel* p : nuv::plugin::Panel::__livePanels())
        if (p && p != except && p->flyoutMenu() == menu)
            return true;
    return false;
}

// Every constructor makes a fresh record; this one builds an empty menu.
Flyout::Flyout() : _data(new __IntWidgetData) { __make({}); }

Flyout::Flyout(std::vector<ListEntry> const& entries) : _data(new __IntWidgetData) { __make(entries); }

// The new record joins the other's shared container, so both handles reach one menu and one
// entries record.
Flyout::Flyout(Flyout const& other) : _data(new __IntWidgetData) { _data->share(*other._data); }

void Flyout::__make(std::vector<ListEntry> const& entries)
{
    // The implementation menu is built from the entries first. If registering leaves no container,
    // no entries record is made, and every later call sees a null __menu.
    _data->registerNew(nuv::plugin::PopupMenu::FlyoutMenu(__entryRecords(entries)));
    __WidgetContainer* c = _data->container();
    if (!c)
        return;
    __IntFlyoutData* record = new __IntFlyoutData;
    __appendCopies(record->entryList, entries);
    record->entryList.holdHandedOut();
    c->entriesData = record;
}

Flyout::~Flyout()
{
    // Keeps the cleanup flag off through the teardown below, so deleting the record and _data
    // leaves the public side's entries alone.
    EntriesKept kept;
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // Only a handle holding fewer than two shares tears down the entries record. Other handles
    // just drop their share through delete _data.
    if (c && c->entriesData && _data->holders() < 2) {
        __IntFlyoutData* record = static_cast<__IntFlyoutData*>(c->entriesData);
        nuv::plugin::PopupMenu* menu = dynamic_cast<nuv::plugin::PopupMenu*>(c->widget);
        if (menu && __flyoutMenuHeldByPanels(menu, nullptr)) {
            // A panel still shows the menu: it becomes the panel's alone, with entries of its own
            // in place of the records the public copies below take with them.
            nuv::plugin::EntriesWidget::EntryList own;
            // Clones are taken from the menu's current entries, skipping null ones, before the
            // record owning the originals is deleted.
            if (nuv::plugin::EntriesWidget::EntryList* current = menu->entries())
                for (nuv::plugin::BaseEntryData* e : *current)
                    if (e)
                        own.push_back(e->clone());
            // The index is read before setEntries and restored after, so the panel keeps its
            // selection across the swap.
            int index = menu->currentIndex();
            menu->setEntries(own, false);
            menu->setCurrentIndex(index);
            // Clearing the container's widget and window keeps delete _data from reaching the menu
            // the panel now keeps.
            c->widget = nullptr;
            c->window = nullptr;
        }
        // The record is unhooked before it is deleted, so nothing reaches it through the container
        // afterwards.
        c->entriesData = nullptr;
        delete record;
    }
    delete _data;
    _data = nullptr;
}

Flyout& Flyout::operator=(Flyout const& other)
{
    // Self-assignment and handles already sharing one wrapper leave everything as is.
    if (this == &other || _data->wrapper == other._data->wrapper)
        return *this;
    // Letting go of this flyout may be its last handle: the destructor's rules apply.
    Flyout gone(*this);
    // After assign, the temporary gone holds this handle's former share. Its destructor at the end
    // of scope applies the last-handle teardown when that share was the last.
    _data->assign(*other._data);
    return *this;
}

nuv::plugin::PopupMenu* Flyout::__menu() const
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // Requires the entries record to be hooked in, so a torn-down flyout gives null.
    return c && c->entriesData ? dynamic_cast<nuv::plugin::PopupMenu*>(c->widget) : nullptr;
}

__IntFlyoutData* Flyout::__record() const
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // Requires the widget to be set. A non-null __menu therefore implies a non-null __record,
    // which the methods below rely on.
    return c && c->widget ? static_cast<__IntFlyoutData*>(c->entriesData) : nullptr;
}

nuv::plugin::Panel* Flyout::__attachedPanel() const
{
    __IntFlyoutData* record = __record();
    nuv::plugin::PopupMenu* menu = __menu();
    if (!record || !menu)
        return nullptr;
    nuv::plugin::Panel* p = __panelOfWindow(record->panelID);
    // The panel must still be registered under panelID and still show this menu; a panel that took
    // another flyout gives null.
    return p && p->flyoutMenu() == menu ? p : nullptr;
}

int Flyout::currentIndex() const
{
    nuv::plugin::PopupMenu* m = __menu();
    return m ? m->currentIndex() : -1;
}

std::string Flyout::currentID() const
{
    nuv::plugin::PopupMenu* m = __menu();
    return m ? m->currentID() : "";
}

std::string Flyout::currentValue() const
{
    nuv::plugin::PopupMenu* m = __menu();
    return m ? m->currentValue() : "";
}

ListEntry* Flyout::currentEntry() const
{
    nuv::plugin::PopupMenu* m = __menu();
    // A non-null m guarantees the record exists here.
    return m ? __currentEntry(__record()->entryList, m) : nullptr;
}

bool Flyout::currentUserData(void*& data) const
{
    // Owns and frees the copy currentEntry hands out. On false, data is left unchanged.
    std::unique_ptr<ListEntry> current(currentEntry());
    if (!current || current->isEmpty())
        return false;
    data = current->userData();
    return true;
}

std::vector<ListEntry*> const* Flyout::entries() const
{
    __IntFlyoutData* r = __record();
    return r && __menu() ? &r->entryList : nullptr;
}

void Flyout::setEntries(std::vector<ListEntry> const& entries)
{
    nuv::plugin::PopupMenu* m = __menu();
    // The edits go through helpers that take both the record's copies and the menu, so the two are
    // changed together. Without a menu, nothing changes and the bool versions return false.
    if (m)
        __setEntries(__record()->entryList, m, entries);
}

bool Flyout::hasEntry(std::string const& entryID) const
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && m->hasEntry(entryID);
}

bool Flyout::pushEntry(ListEntry const& entry)
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && __pushEntry(__record()->entryList, m, entry);
}

bool Flyout::popEntry(ListEntry& entry)
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && __popEntry(__record()->entryList, m, entry);
}

bool Flyout::insertEntry(std::string const& afterID, ListEntry const& entry)
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && __insertEntry(__record()->entryList, m, afterID, entry);
}

bool Flyout::removeEntry(std::string const& entryID, ListEntry& entry)
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && __removeEntry(__record()->entryList, m, entryID, entry);
}

void Flyout::clearEntries()
{
    nuv::plugin::PopupMenu* m = __menu();
    if (m)
        __clearEntries(__record()->entryList, m);
}

Panel* Flyout::panel() const
{
    __IntFlyoutData* r = __record();
    // Requires all of these: a record, a stored handle, a menu, and some live handle at that
    // address.
    if (!r || !r->panel || !__menu() || !__isLivePanelHandle(r->panel))
        return nullptr;
    // The address may by now be another handle: only one on the same, live panel will do.
    Panel* handle = r->panel;
    nuv::plugin::Panel* impl = __accessImpl(*handle);
    // The handle's implementation must be the panel registered under panelID.
    return impl && impl == __panelOfWindow(r->panelID) ? handle : nullptr;
}

void Flyout::selectionMade()
{
    if (nuv::plugin::PopupMenu* m = __menu())
        m->valueChanged();
}

Callback* Flyout::selectionMadeCallback() const
{
    nuv::plugin::PopupMenu* m = __menu();
    return m ? dynamic_cast<Callback*>(m->valueChangedCallback()) : nullptr;
}

void Flyout::setSelectionMadeCallback(Callback const& callback)
{
    nuv::plugin::PopupMenu* m = __menu();
    if (!m)
        return;
    // The menu gets one converted callback and an attached panel a second, separate conversion.
    // Before attaching, only the menu's is set.
    m->setValueChangedCallback(__pubCallbackToIntCallback(callback));
    if (nuv::plugin::Panel* p = __attachedPanel())
        p->setFlyoutSelectionCallback(__pubCallbackToIntCallback(callback));
}

Callback* Flyout::showingCallback() const
{
    nuv::plugin::Panel* p = __attachedPanel();
    return p ? dynamic_cast<Callback*>(p->flyoutShowingCallback()) : nullptr;
}

void Flyout::setShowingCallback(Callback const& callback)
{
    if (nuv::plugin::Panel* p = __attachedPanel())
        p->setFlyoutShowingCallback(__pubCallbackToIntCallback(callback));
}

bool Flyout::checkEntry(std::string const& entryID, bool state)
{
    __IntFlyoutData* r = __record();
    if (!r || !__menu())
        return false;
    // Once attached, the panel holds the marks and its answer is returned; a panel that has gone
    // gives false.
    if (r->panelID != 0) {
        nuv::plugin::Panel* p = __attachedPanel();
        return p && p->checkFlyoutEntry(entryID, state);
    }
    // Before attaching, the mark is stored by ID for handing over. Any ID is accepted, whether
    // listed or not.
    r->pendingChecks[entryID] = state;
    return true;
}

bool Flyout::entryChecked(std::string const& entryID) const
{
    __IntFlyoutData* r = __record();
    if (!r || !__menu())
        return false;
    if (r->panelID != 0) {
        nuv::plugin::Panel* p = __attachedPanel();
        return p && p->flyoutEntryChecked(entryID);
    }
    auto it = r->pendingChecks.find(entryID);
    return it != r->pendingChecks.end() && it->second;
}

bool Flyout::checkEntry(int index, bool state)
{
    __IntFlyoutData* r = __record();
    if (!r || !__menu() || index < 0)
        return false;
    if (r->panelID != 0) {
        nuv::plugin::Panel* p = __attachedPanel();
        return p && p->checkFlyoutEntry(index, state);
    }
    if ((size_t)index >= r->entryList.size())
        return false;
    // Unattached, an index maps to the ID of the copy at that position. For example, with entries
    // a and b, checkEntry(1, true) stores b as checked; indexes past the copies give false.
    r->pendingChecks[r->entryList[(size_t)index]->entryID()] = state;
    return true;
}

bool Flyout::entryChecked(int index) const
{
    __IntFlyoutData* r = __record();
    if (!r || !__menu() || index < 0)
        return false;
    if (r->panelID != 0) {
        nuv::plugin::Panel* p = __attachedPanel();
        return p && p->flyoutEntryChecked(index);
    }
    if ((size_t)index >= r->entryList.size())
        return false;
    auto it = r->pendingChecks.find(r->entryList[(size_t)index]->entryID());
    // Entries never marked read as unchecked.
    return it != r->pendingChecks.end() && it->second;
}

void Flyout::update()
{
    nuv::plugin::Panel* p = __attachedPanel();
    if (!p)
        return;
    // The menu shows what the handles stand for now, as the other entries controls do at update.
    nuv::plugin::PopupMenu* m = __menu();
    // m is non-null whenever __attachedPanel succeeded. The current ID is saved before the entries
    // are reshown and restored before the panel rebuilds its host menu, so the choice survives the
    // refresh.
    std::string id = m->currentID();
    __showHandedOut(__record()->entryList, m);
    m->setCurrentID(id);
    p->updateFlyoutMenu();
}

}  // namespace core
}  // namespace nuv
