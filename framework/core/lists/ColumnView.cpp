/*
 * Wraps a plugin column view in a public widget handle. The handle also keeps its own ColumnEntry
 * copies in the shared widget container's entriesData. Constructors register a handle maker and
 * turn the caller's entries into the records the plugin view shows, leaving out entries without
 * one. They then store copies of the entries beside the view, and setEntries and update push those
 * copies into the view again. Handles copied from one another share the container, and only the
 * last handle to let go deletes the copies. A default-constructed handle has no plugin view, so
 * each method returns its fallback or does nothing.
 */
#include "framework/core/lists/ColumnView.h"

#include <memory>

#include "framework/Sources/lists/nuvpluginBaseColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginColumnView.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/lists/EntryCopies.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

// The handles' own entry copies, in display order, and the records shown.
class __PublicColumnEntryList : public __EntryCopies<ColumnEntry> {};

namespace {

typedef nuv::plugin::ColumnEntriesWidget::EntryList Records;

// Registered for the column-view type; it ignores the plugin widget it is given and returns a
// default handle.
Widget* makeHandle(nuv::plugin::Widget*) { return new ColumnView(); }

Records records(std::vector<ColumnEntry> const& entries)
{
    Records out;
    // Entries whose handle holds no record are skipped, so the record list can be shorter than
    // entries.
    for (ColumnEntry const& e : entries)
        if (nuv::plugin::BaseColumnEntryData* r = __accessImpl(e))
            out.push_back(r);
    return out;
}

nuv::plugin::ColumnEntriesWidget::NameList names(std::vector<std::string> const& columnNames)
{
    nuv::plugin::ColumnEntriesWidget::NameList out;
    for (std::string const& n : columnNames)
        out.push_back(n);
    return out;
}

// The position, among the entries that have data, of the last one with the ID; 0 when none has it.
int indexOfID(std::vector<ColumnEntry> const& entries, std::string const& entryID)
{
    int position = 0, found = 0;
    // Only entries with a record take a position, so the number matches an index into the list
    // records() builds. Example: with entries A (ID x), an empty one, B (ID y) and C (ID x), A is
    // 0, B is 1 and C is 2, so x gives 2.
    for (ColumnEntry const& e : entries) {
        nuv::plugin::BaseColumnEntryData* record = __accessImpl(e);
        if (!record)
            continue;
        if (record->entryID() == entryID)
            found = position;
        ++position;
    }
    return found;
}

nuv::plugin::Rect implFrame(Rect const& frame) { return *__accessImpl(frame); }

}  // namespace

void ColumnView::__registerHandleMaker()
{
    Widget::__setHandleMaker(nuv::plugin::Widget::ColumnViewType, makeHandle);
}

// No plugin view is made here, so __view() is null and every accessor falls back.
ColumnView::ColumnView() : Widget() { __registerHandleMaker(); }

ColumnView::ColumnView(ColumnView const& other) : Widget(other) { __share(other); }

ColumnView::ColumnView(Rect const& frame, uint16_t columnCount) : Widget()
{
    __registerHandleMaker();
    // An empty entry list still gets a copy list, so setEntries works later.
    __register(new nuv::plugin::ColumnView(implFrame(frame), columnCount), {});
}

ColumnView::ColumnView(Rect const& frame, std::vector<std::string> const& columnNames) : Widget()
{
    __registerHandleMaker();
    __register(new nuv::plugin::ColumnView(implFrame(frame), names(columnNames)), {});
}

ColumnView::ColumnView(Rect const& frame, uint16_t columnCount, std::vector<ColumnEntry> const& entries,
                       std::string const& initialID)
    : Widget()
{
    __registerHandleMaker();
    __register(new nuv::plugin::ColumnView(implFrame(frame), columnCount, records(entries), indexOfID(entries, initialID)),
               entries);
}

ColumnView::ColumnView(Rect const& frame, uint16_t columnCount, std::vector<ColumnEntry> const& entries,
                       int initialIndex)
    : Widget()
{
    __registerHandleMaker();
    __register(new nuv::plugin::ColumnView(implFrame(frame), columnCount, records(entries), initialIndex), entries);
}

ColumnView::ColumnView(Rect const& frame, std::vector<std::string> const& columnNames,
                       std::vector<ColumnEntry> const& entries, std::string const& initialID)
    : Widget()
{
    __registerHandleMaker();
    __register(new nuv::plugin::ColumnView(implFrame(frame), names(columnNames), records(entries),
                                           indexOfID(entries, initialID)),
               entries);
}

ColumnView::ColumnView(Rect const& frame, std::vector<std::string> const& columnNames,
                       std::vector<ColumnEntry> const& entries, int initialIndex)
    : Widget()
{
    __registerHandleMaker();
    __register(new nuv::plugin::ColumnView(implFrame(frame), names(columnNames), records(entries), initialIndex),
               entries);
}

void ColumnView::__register(nuv::plugin::ColumnView* impl, std::vector<ColumnEntry> const& entries)
{
    // Copies are made only when registration yields a container; without one, __copies stays null
    // and the entry methods do nothing.
    _data->registerNew(impl);
    __WidgetContainer* c = _data->container();
    if (!c)
        return;
    __PublicColumnEntryList* copies = new __PublicColumnEntryList;
    __appendCopies(*copies, entries);
    copies->holdHandedOut();
    c->entriesData = copies;
}

void ColumnView::__letGo()
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // Returns unless this is the only holder left; while two or more holders remain, they keep
    // sharing the copies.
    if (!c || !c->entriesData || _data->holders() >= 2)
        return;
    // The global flag is cleared only around the delete and then set back to its saved value, so
    // later code sees it unchanged.
    bool saved = nuv::plugin::__cleanupColumnEntriesWidgetEntries;
    nuv::plugin::__cleanupColumnEntriesWidgetEntries = false;
    __PublicColumnEntryList* copies = static_cast<__PublicColumnEntryList*>(c->entriesData);
    // The container's pointer is cleared first, so the container never holds a pointer to a freed
    // list.
    c->entriesData = nullptr;
    delete copies;
    nuv::plugin::__cleanupColumnEntriesWidgetEntries = saved;
}

ColumnView::~ColumnView() { __letGo(); }

ColumnView& ColumnView::operator=(ColumnView const& other)
{
    if (&other == this)
        return *this;
    // If this handle was the last holder of its own copies, they are released before it joins the
    // other's data.
    __letGo();
    __assign(other);
    return *this;
}

nuv::plugin::ColumnView* ColumnView::__view() const { return dynamic_cast<nuv::plugin::ColumnView*>(_impl()); }

__PublicColumnEntryList* ColumnView::__copies() const
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // Null unless the plugin object is a column view, so a non-null result lets callers
    // dereference __view() without a further check.
    return c && __view() ? static_cast<__PublicColumnEntryList*>(c->entriesData) : nullptr;
}

ColumnView* ColumnView::clone() const { return new ColumnView(*this); }

ColumnView* ColumnView::duplicate() const
{
    nuv::plugin::ColumnView* view = __view();
    if (!view)
        return nullptr;
    // The clone's entries are cleared at once; the new handle then gets fresh entries below, built
    // from this view's copies.
    nuv::plugin::ColumnView* copy = view->clone();
    copy->clearEntries(true);
    ColumnView* handle = __duplicate<ColumnView>(copy);
    __WidgetContainer* c = handle->_data->container();
    if (!c)
        return handle;
    // The new container gets its own empty copy list first, so the setEntries call below finds
    // one.
    c->entriesData = new __PublicColumnEntryList;
    if (__PublicColumnEntryList* copies = __copies()) {
        std::vector<ColumnEntry> fresh;
        for (ColumnEntry* e : *copies)
            if (e)
                fresh.push_back(ColumnEntry(e->entryID(), e->values(), {}, e->enabled()));
        handle->setEntries(fresh);
    }
    return handle;
}

std::string ColumnView::text() const
{
    nuv::plugin::ColumnView* v = __view();
    return v ? v->text() : "";
}

void ColumnView::setText(std::string const&) {}

void ColumnView::update()
{
    __PublicColumnEntryList* copies = __copies();
    if (!copies)
        return;
    // The selection is kept by ID rather than by index. The ID is saved before the copies are
    // shown again and restored after the widget update.
    std::string id = currentID();
    __showHandedOut(*copies, __view());
    Widget::update();
    setCurrentID(id);
}

void ColumnView::deselectAll()
{
    if (nuv::plugin::ColumnView* v = __view())
        v->deselectAll();
}

int ColumnView::currentIndex() const
{
    nuv::plugin::ColumnView* v = __view();
    return v ? v->currentIndex() : -1;
}

bool ColumnView::setCurrentIndex(int index)
{
    nuv::plugin::ColumnView* v = __view();
    // False without a plugin view; otherwise the plugin view decides.
    return v && v->setCurrentIndex(index);
}

std::string ColumnView::currentID() const
{
    nuv::plugin::ColumnView* v = __view();
    return v ? v->currentID() : "";
}

bool ColumnView::setCurrentID(std::string const& entryID)
{
    nuv::plugin::ColumnView* v = __view();
    return v && v->setCurrentID(entryID);
}

ColumnEntry* ColumnView::currentEntry() const
{
    __PublicColumnEntryList* copies = __copies();
    // Reads the records the view shows, then finds the copy whose handle holds the selected one;
    // an index outside that list gives null.
    Records* shown = copies ? __view()->entries() : nullptr;
    int index = currentIndex();
    if (!shown || index < 0 || size_t(index) >= shown->size())
        return nullptr;
    return __entryHolding(*copies, (*shown)[size_t(index)]);
}

std::vector<ColumnEntry*> const* ColumnView::entries() const
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // Unlike __copies, this does not check that the plugin object is a column view.
    return c ? static_cast<__PublicColumnEntryList*>(c->entriesData) : nullptr;
}

bool ColumnView::hasEntry(std::string const& entryID) const
{
    nuv::plugin::ColumnView* v = __view();
    return v && v->hasEntry(entryID);
}

void ColumnView::setEntries(std::vector<ColumnEntry> const& entries)
{
    __PublicColumnEntryList* copies = __copies();
    if (!copies)
        return;
    std::vector<ColumnEntry*> old;
    // The old copies are swapped out and deleted only after the view shows the new ones, so they
    // last through the switch.
    old.swap(*copies);
    __appendCopies(*copies, entries);
    __showHandedOut(*copies, __view());
    __deleteEntries(old);
}

void ColumnView::clearEntries()
{
    __PublicColumnEntryList* copies = __copies();
    if (!copies)
        return;
    // The view drops its entries before the copies are deleted.
    __view()->clearEntries(false);
    copies->deleteAll();
}

bool ColumnView::hasHeader() const
{
    nuv::plugin::ColumnView* v = __view();
    return v && v->hasHeader();
}

uint16_t ColumnView::columnCount() const
{
    nuv::plugin::ColumnView* v = __view();
    return v ? v->columnCount() : 0;
}

std::vector<std::string> ColumnView::columnNames() const
{
    std::vector<std::string> out;
    nuv::plugin::ColumnView* v = __view();
    if (nuv::plugin::ColumnEntriesWidget::NameList* n = v ? v->columnNames() : nullptr)
        out.assign(n->begin(), n->end());
    return out;
}

std::vector<double> ColumnView::columnWidths() const
{
    nuv::plugin::ColumnView* v = __view();
    return v ? v->columnWidths() : std::vector<double>();
}

void ColumnView::setColumnWidths(std::vector<double> const& widths)
{
    if (nuv::plugin::ColumnView* v = __view())
        v->setColumnWidths(widths);
}

bool ColumnView::columnWidthsLocked() const
{
    nuv::plugin::ColumnView* v = __view();
    return v && v->columnWidthsLocked();
}

void ColumnView::setColumnWidthsLocked(bool locked)
{
    if (nuv::plugin::ColumnView* v = __view())
        v->setColumnWidthsLocked(locked);
}

void ColumnView::valueChanged()
{
    if (nuv::plugin::ColumnView* v = __view())
        v->valueChanged();
}

Callback* ColumnView::valueChangedCallback() const
{
    nuv::plugin::ColumnView* v = __view();
    // Null when the stored callback is not a public Callback, because the dynamic_cast fails.
    return v ? dynamic_cast<Callback*>(v->valueChangedCallback()) : nullptr;
}

void ColumnView::setValueChangedCallback(Callback const& callback)
{
    if (nuv::plugin::ColumnView* v = __view())
        v->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

Callback* ColumnView::imageClickCallback() const
{
    nuv::plugin::ColumnView* v = __view();
    return v ? dynamic_cast<Callback*>(v->imageClickCallback()) : nullptr;
}

void ColumnView::setImageClickCallback(Callback const& callback)
{
    if (nuv::plugin::ColumnView* v = __view())
        v->setImageClickCallback(__pubCallbackToIntCallback(callback));
}

ColumnEntry* ColumnView::clickedEntry() const
{
    __PublicColumnEntryList* copies = __copies();
    nuv::plugin::BaseColumnEntryData* clicked = copies ? __view()->clickedEntry() : nullptr;
    if (!clicked)
        return nullptr;
    // The hold on the very record clicked: with repeated IDs the first by ID may be another.
    return __entryHolding(*copies, clicked);
}

int ColumnView::clickedColumnIndex() const
{
    nuv::plugin::ColumnView* v = __view();
    // Also -1 when there is no plugin view.
    return v ? v->clickedColumnIndex() : -1;
}

}  // namespace core
}  // namespace nuv
