/*
 * Implements the public list handle over a plugin ListView. Construction makes the plugin list
 * from the frame and the entries' records, then stores a __PublicEntryList of entry copies in the
 * widget container's entriesData. The entry-editing methods pass both the copies and the plugin
 * list to shared helpers, so the stored copies and the shown rows change together. Selection and
 * callback methods forward to the plugin list and give -1, "", false or null when there is none.
 * The last handle deletes the copies, from the destructor or before an assignment.
 */
#include "framework/core/lists/ListView.h"

#include <memory>

#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/Sources/lists/nuvpluginListView.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/PublicEntryList.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

namespace {

// Ignores the plugin widget and returns an empty handle.
Widget* makeHandle(nuv::plugin::Widget*) { return new ListView(); }

// The position, among the entries that have data, of the last one with the ID; 0 when none has it.
int indexOfID(std::vector<ListEntry> const& entries, std::string const& entryID)
{
    int position = 0, found = 0;
    for (ListEntry const& e : entries) {
        nuv::plugin::BaseEntryData* record = __accessImpl(e);
        if (!record)
            continue;
        if (record->entryID() == entryID)
            found = position;
        ++position;
    }
    return found;
}

}  // namespace

void ListView::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::ListViewType, makeHandle); }

ListView::ListView() : Widget() { __registerHandleMaker(); }

// __share makes this handle use the other's container, so both see one copies list.
ListView::ListView(ListView const& other) : Widget(other) { __share(other); }

ListView::ListView(Rect const& frame) : Widget()
{
    __registerHandleMaker();
    // An empty entry vector still leaves an empty copies list in the container.
    __register(new nuv::plugin::ListView(*__accessImpl(frame)), {});
}

ListView::ListView(Rect const& frame, std::vector<ListEntry> const& entries, int initialIndex) : Widget()
{
    __registerHandleMaker();
    __register(new nuv::plugin::ListView(*__accessImpl(frame), __entryRecords(entries), initialIndex), entries);
}

ListView::ListView(Rect const& frame, std::vector<ListEntry> const& entries, std::string const& initialID) : Widget()
{
    __registerHandleMaker();
    __register(new nuv::plugin::ListView(*__accessImpl(frame), __entryRecords(entries), indexOfID(entries, initialID)),
               entries);
}

void ListView::__register(nuv::plugin::ListView* impl, std::vector<ListEntry> const& entries)
{
    _data->registerNew(impl);
    __WidgetContainer* c = _data->container();
    // Without a container no copies are stored, so __copies stays null and every entry method
    // returns false or does nothing.
    if (!c)
        return;
    __PublicEntryList* copies = new __PublicEntryList;
    __appendCopies(*copies, entries);
    copies->holdHandedOut();
    c->entriesData = copies;
}

void ListView::__letGo()
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // While another handle still holds the widget, the copies stay for it.
    if (!c || !c->entriesData || _data->holders() >= 2)
        return;
    // The global flag is switched off only while the copies are deleted, and its earlier value is
    // put back afterwards.
    bool saved = nuv::plugin::__cleanupEntriesWidgetEntries;
    nuv::plugin::__cleanupEntriesWidgetEntries = false;
    __PublicEntryList* copies = static_cast<__PublicEntryList*>(c->entriesData);
    // entriesData is cleared before the delete, so the container never points at a freed list.
    c->entriesData = nullptr;
    delete copies;
    nuv::plugin::__cleanupEntriesWidgetEntries = saved;
}

ListView::~ListView() { __letGo(); }

ListView& ListView::operator=(ListView const& other)
{
    // Without this guard, __letGo could delete the very copies this handle is about to share
    // again.
    if (&other == this)
        return *this;
    __letGo();
    __assign(other);
    return *this;
}

nuv::plugin::ListView* ListView::__list() const { return dynamic_cast<nuv::plugin::ListView*>(_impl()); }

__PublicEntryList* ListView::__copies() const
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // Null as well when the implementation is not a plugin ListView.
    return c && __list() ? static_cast<__PublicEntryList*>(c->entriesData) : nullptr;
}

ListView* ListView::clone() const { return new ListView(*this); }

ListView* ListView::duplicate() const
{
    nuv::plugin::ListView* list = __list();
    if (!list)
        return nullptr;
    nuv::plugin::ListView* copy = list->clone();
    // The clone's entries are cleared, so the new list shows none of this list's records. It is
    // then filled with new entries built from this list's copies, without user data; null copies
    // are skipped.
    copy->clearEntries(true);
    ListView* handle = __duplicate<ListView>(copy);
    __WidgetContainer* c = handle->_data->container();
    // Without a container the duplicate is returned with no entries.
    if (!c)
        return handle;
    c->entriesData = new __PublicEntryList;
    if (__PublicEntryList* copies = __copies()) {
        std::vector<ListEntry> fresh;
        for (ListEntry* e : *copies)
            if (e)
                fresh.push_back(ListEntry(e->entryID(), e->value(), nullptr, e->enabled()));
        handle->setEntries(fresh);
    }
    return handle;
}

void ListView::update()
{
    __PublicEntryList* copies = __copies();
    if (!copies)
        return;
    // The ID is saved before the rows are reshown and selected again afterwards, so the choice
    // follows the entry even if its position changed. setCurrentID's result is ignored.
    std::string id = currentID();
    __showHandedOut(*copies, __list());
    Widget::update();
    setCurrentID(id);
}

void ListView::deselectAll()
{
    if (nuv::plugin::ListView* l = __list())
        l->deselectAll();
}

int ListView::currentIndex() const
{
    nuv::plugin::ListView* l = __list();
    return l ? l->currentIndex() : -1;
}

bool ListView::setCurrentIndex(int index)
{
    nuv::plugin::ListView* l = __list();
    return l && l->setCurrentIndex(index);
}

std::string ListView::currentID() const
{
    nuv::plugin::ListView* l = __list();
    return l ? l->currentID() : "";
}

bool ListView::setCurrentID(std::string const& entryID)
{
    nuv::plugin::ListView* l = __list();
    return l && l->setCurrentID(entryID);
}

std::string ListView::currentValue() const
{
    nuv::plugin::ListView* l = __list();
    return l ? l->currentValue() : "";
}

bool ListView::setCurrentValue(std::string const& value)
{
    nuv::plugin::ListView* l = __list();
    return l && l->setCurrentValue(value);
}

ListEntry* ListView::currentEntry() const
{
    __PublicEntryList* copies = __copies();
    return copies ? __currentEntry(*copies, __list()) : nullptr;
}

bool ListView::currentUserData(void*& data) const
{
    // currentEntry hands back a caller-owned copy; the unique_ptr frees it. When false is
    // returned, data is left untouched.
    std::unique_ptr<ListEntry> current(currentEntry());
    if (!current || current->isEmpty())
        return false;
    data = current->userData();
    return true;
}

std::vector<ListEntry*> const* ListView::entries() const
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // Unlike __copies, this does not require the implementation to be a plugin ListView.
    return c ? static_cast<__PublicEntryList*>(c->entriesData) : nullptr;
}

bool ListView::hasEntry(std::string const& entryID) const
{
    nuv::plugin::ListView* l = __list();
    return l && l->hasEntry(entryID);
}

void ListView::setEntries(std::vector<ListEntry> const& entries)
{
    if (__PublicEntryList* copies = __copies())
        __setEntries(*copies, __list(), entries);
}

bool ListView::pushEntry(ListEntry const& entry)
{
    __PublicEntryList* copies = __copies();
    // Every entry edit returns false when no copies are stored.
    return copies && __pushEntry(*copies, __list(), entry);
}

bool ListView::popEntry(ListEntry& entry)
{
    __PublicEntryList* copies = __copies();
    return copies && __popEntry(*copies, __list(), entry);
}

bool ListView::insertEntry(std::string const& afterID, ListEntry const& entry)
{
    __PublicEntryList* copies = __copies();
    return copies && __insertEntry(*copies, __list(), afterID, entry);
}

bool ListView::removeEntry(std::string const& entryID, ListEntry& entry)
{
    __PublicEntryList* copies = __copies();
    return copies && __removeEntry(*copies, __list(), entryID, entry);
}

void ListView::clearEntries()
{
    if (__PublicEntryList* copies = __copies())
        __clearEntries(*copies, __list());
}

void ListView::valueChanged()
{
    if (nuv::plugin::ListView* l = __list())
        l->valueChanged();
}

Callback* ListView::valueChangedCallback() const
{
    nuv::plugin::ListView* l = __list();
    // A stored callback that is not a public Callback reads as null.
    return l ? dynamic_cast<Callback*>(l->valueChangedCallback()) : nullptr;
}

void ListView::setValueChangedCallback(Callback const& callback)
{
    if (nuv::plugin::ListView* l = __list())
        l->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

}  // namespace core
}  // namespace nuv
