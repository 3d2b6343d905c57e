/*
 * Connects the public tree control with columns to its plug-in implementation. Constructors link
 * records for the given entries and register the implementation. They then keep, in the
 * container's entriesData, a store of public handles plus holds on those records. update() and
 * setEntries() hand the handles' current entries over again through __handTreeOver, while
 * entries(), currentEntry() and the callback getters map records back to handles through that
 * store. Handles made by copying share one store, which __letGo deletes only for the last holder;
 * most other members forward to the implementation and answer a default when there is none.
 */
#include "framework/core/lists/HierarchicalColumnView.h"

#include <memory>
#include <utility>
#include <vector>

#include "framework/Sources/lists/nuvpluginBaseTreeColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginHierColumnView.h"
#include "framework/Sources/lists/nuvpluginTreePaths.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/lists/PublicTreeEntries.h"
#include "framework/core/vocabulary/CallbackConversions.h"
#include "platform/appkit/NSScrollView.h"
#include "platform/appkit/NSScroller.h"

namespace nuv {
namespace core {

// Gives the header's forward-declared store a definition. One lives in the container's entriesData
// from __register until __letGo, holding the top-level handles and, in shown, the holds on the
// records.
class __PublicTreeColumnEntryList : public __PublicTreeCopies<TreeColumnEntry> {};

namespace {

typedef nuv::plugin::HierColumnEntriesWidget::EntryList Records;
typedef nuv::plugin::BaseTreeColumnEntryData Data;
typedef nuv::plugin::HierColumnView Impl;

// Registered for the implementation's type so that such a widget can be given a public handle; the
// handle starts empty and the argument is not used.
Widget* makeHandle(nuv::plugin::Widget*) { return new HierarchicalColumnView(); }

// Lets treepaths::indexPathOf compare each record against the IDs of an ID path.
std::string idOf(Data* r) { return r->entryID(); }

nuv::plugin::Rect implFrame(Rect const& frame) { return *__accessImpl(frame); }

nuv::plugin::HierColumnEntriesWidget::NameList names(std::vector<std::string> const& columnNames)
{
    nuv::plugin::HierColumnEntriesWidget::NameList out;
    for (std::string const& n : columnNames)
        out.push_back(n);
    return out;
}

// The vertical scroller when the platform widget is a scroll view, else null, so update() can skip
// saving and restoring the position.
NSScroller* scrollerOf(Impl* view)
{
    auto* scroll = dynamic_cast<NSScrollView*>(view ? view->platformWidget() : nullptr);
    return scroll ? scroll->verticalScroller() : nullptr;
}

// The implementation over the linked records of the entries, selecting the index path.
template <typename Layout>
Impl* build(Rect const& frame, Layout const& layout, std::vector<TreeColumnEntry> const& entries,
            std::vector<int> const& path, std::vector<TreeColumnEntry*>& shown)
{
    // __treeRecords fills shown with holds on the records it links, which __register then moves
    // into the store.
    Records records = __treeRecords<TreeColumnEntry, Data>(__treePointers(entries), &shown);
    return new Impl(implFrame(frame), layout, records, path);
}

// As above, except the initial selection is given by IDs and turned into an index path.
template <typename Layout>
Impl* build(Rect const& frame, Layout const& layout, std::vector<TreeColumnEntry> const& entries,
            std::vector<std::string> const& idPath, std::vector<TreeColumnEntry*>& shown)
{
    Records records = __treeRecords<TreeColumnEntry, Data>(__treePointers(entries), &shown);
    // Over the linked records, so that a kid left out for a repeated ID takes no position.
    return new Impl(implFrame(frame), layout, records, nuv::plugin::treepaths::indexPathOf(records, idPath, idOf));
}

}  // namespace

// The seen set starts empty on each call, so only what this call links is tracked in it.
void __addPubTreeColEntryKidsToIntTreeColEntry(Data* parent, TreeColumnEntry const& entry)
{
    std::unordered_set<Data*> seen;
    __linkTreeKids<TreeColumnEntry, Data>(parent, entry, nullptr, seen);
}

void __updatePubTreeColEntryKidsExpState(Data* data, TreeColumnEntry* entry) { __treeKidsExpState(data, entry); }

// Copies kids level by level. For example, a source with kids A and B, where A has kid C, queues
// (A', A) and then (B', B); B is popped first, then A, whose turn adds C' under A'.
void __copyPubTreeColEntryKids(TreeColumnEntry& destination, TreeColumnEntry const& source)
{
    // A work list, not a recursion: chains run deeper than the stack.
    std::vector<std::pair<TreeColumnEntry, TreeColumnEntry>> pending;
    pending.emplace_back(destination, source);
    while (!pending.empty()) {
        TreeColumnEntry to = pending.back().first;
        TreeColumnEntry from = pending.back().second;
        pending.pop_back();
        for (uint32_t i = 0; i < from.childCount(); ++i) {
            // childAtIndex yields a handle this loop owns; the unique_ptr deletes it at the end of
            // each pass, and a null one is skipped.
            std::unique_ptr<TreeColumnEntry> child(from.childAtIndex(i));
            if (!child)
                continue;
            // The copy takes the ID, values, enabled and expanded state, with an empty third
            // argument and no kids; its kids come when its queued pair is popped.
            TreeColumnEntry fresh(child->entryID(), child->values(), {}, child->enabled(), child->expanded());
            // A child that cannot be pushed is not queued, so nothing beneath it is copied either.
            if (!to.pushChild(fresh))
                continue;
            pending.emplace_back(fresh, *child);
        }
    }
}

// Called by every constructor except the copy constructor.
void HierarchicalColumnView::__registerHandleMaker()
{
    Widget::__setHandleMaker(nuv::plugin::Widget::HierColumnViewType, makeHandle);
}

// Has no implementation: __view() is null, so the getters answer their defaults and the setters do
// nothing.
HierarchicalColumnView::HierarchicalColumnView() : Widget() { __registerHandleMaker(); }

// Takes other's data through __share instead of registering an implementation. Both handles then
// reach one store, which __letGo keeps while two or more holders remain.
HierarchicalColumnView::HierarchicalColumnView(HierarchicalColumnView const& other) : Widget(other)
{
    __share(other);
}

HierarchicalColumnView::HierarchicalColumnView(Rect const& frame, uint16_t columnCount) : Widget()
{
    __registerHandleMaker();
    std::vector<TreeColumnEntry*> shown;
    __register(new Impl(implFrame(frame), columnCount), {}, shown);
}

HierarchicalColumnView::HierarchicalColumnView(Rect const& frame, uint16_t columnCount,
                                               std::vector<TreeColumnEntry> const& entries,
                                               std::vector<int> const& initialPath)
    : Widget()
{
    __registerHandleMaker();
    std::vector<TreeColumnEntry*> shown;
    // build fills shown with the holds before __register moves them into the new store.
    __register(build(frame, columnCount, entries, initialPath, shown), entries, shown);
}

HierarchicalColumnView::HierarchicalColumnView(Rect const& frame, uint16_t columnCount,
                                               std::vector<TreeColumnEntry> const& entries,
                                               std::vector<std::string> const& initialIDPath)
    : Widget()
{
    __registerHandleMaker();
    std::vector<TreeColumnEntry*> shown;
    __register(build(frame, columnCount, entries, initialIDPath, shown), entries, shown);
}

HierarchicalColumnView::HierarchicalColumnView(Rect const& frame, std::vector<std::string> const& columnNames)
    : Widget()
{
    __registerHandleMaker();
    std::vector<TreeColumnEntry*> shown;
    // Named columns, so columnNames() answers these names rather than empty strings.
    __register(new Impl(implFrame(frame), names(columnNames)), {}, shown);
}

HierarchicalColumnView::HierarchicalColumnView(Rect const& frame, std::vector<std::string> const& columnNames,
                                               std::vector<TreeColumnEntry> const& entries,
                                               std::vector<int> const& initialPath)
    : Widget()
{
    __registerHandleMaker();
    std::vector<TreeColumnEntry*> shown;
    __register(build(frame, names(columnNames), entries, initialPath, shown), entries, shown);
}

HierarchicalColumnView::HierarchicalColumnView(Rect const& frame, std::vector<std::string> const& columnNames,
                                               std::vector<TreeColumnEntry> const& entries,
                                               std::vector<std::string> const& initialIDPath)
    : Widget()
{
    __registerHandleMaker();
    std::vector<TreeColumnEntry*> shown;
    __register(build(frame, names(columnNames), entries, initialIDPath, shown), entries, shown);
}

// Registers impl. When there is a container, it stores new handles on those given entries that
// have a record and moves the holds from shown into the store.
void HierarchicalColumnView::__register(Impl* impl, std::vector<TreeColumnEntry> const& entries,
                                        std::vector<TreeColumnEntry*>& shown)
{
    _data->registerNew(impl);
    __WidgetContainer* c = _data->container();
    if (c) {
        __PublicTreeColumnEntryList* copies = new __PublicTreeColumnEntryList;
        __appendCopies(*copies, entries);
        // The swap leaves shown with the new store's empty hold list, so the deletion below then
        // frees nothing.
        copies->shown.swap(shown);
        c->entriesData = copies;
    }
    // Without a container nothing took the holds, so they are deleted here.
    __deleteEntries(shown);
}

// Deletes the store only when this handle is its last holder; with two or more holders another
// handle still uses it.
void HierarchicalColumnView::__letGo()
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    if (!c || !c->entriesData || _data->holders() >= 2)
        return;
    // The plug-in's cleanup flag is off while the store is deleted. It is then set back to its
    // saved value, not to a fixed one, so any outer setting survives.
    bool saved = nuv::plugin::__cleanupHierColumnEntriesWidgetEntries;
    nuv::plugin::__cleanupHierColumnEntriesWidgetEntries = false;
    __PublicTreeColumnEntryList* copies = static_cast<__PublicTreeColumnEntryList*>(c->entriesData);
    // Cleared before the deletion so the container never points at a deleted store.
    c->entriesData = nullptr;
    delete copies;
    nuv::plugin::__cleanupHierColumnEntriesWidgetEntries = saved;
}

HierarchicalColumnView::~HierarchicalColumnView() { __letGo(); }

HierarchicalColumnView& HierarchicalColumnView::operator=(HierarchicalColumnView const& other)
{
    if (&other == this)
        return *this;
    // The current store is released before __assign takes other's data; the self check above keeps
    // a handle from releasing the store it would keep.
    __letGo();
    __assign(other);
    return *this;
}

// Null when there is no implementation or it is of another type.
Impl* HierarchicalColumnView::__view() const { return dynamic_cast<Impl*>(_impl()); }

__PublicTreeColumnEntryList* HierarchicalColumnView::__copies() const
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // A store is returned only together with a view, so a caller that got one can use __view()
    // without checking it.
    return c && __view() ? static_cast<__PublicTreeColumnEntryList*>(c->entriesData) : nullptr;
}

void HierarchicalColumnView::__handOver(__PublicTreeColumnEntryList& copies)
{
    __handTreeOver<TreeColumnEntry, Data>(copies, __view());
}

// The result shares this handle's implementation and store, unlike duplicate().
HierarchicalColumnView* HierarchicalColumnView::clone() const { return new HierarchicalColumnView(*this); }

// Clones the implementation, empties it and wraps it in a new handle with an empty store. It then
// refills that handle by setEntries from copies of this view's top-level handles and, through
// __copyPubTreeColEntryKids, their kids.
HierarchicalColumnView* HierarchicalColumnView::duplicate() const
{
    Impl* view = __view();
    if (!view)
        return nullptr;
    Impl* copy = view->clone();
    copy->clearEntries(true);
    HierarchicalColumnView* handle = __duplicate<HierarchicalColumnView>(copy);
    __WidgetContainer* c = handle->_data->container();
    if (!c)
        return handle;
    c->entriesData = new __PublicTreeColumnEntryList;
    // __copies() here is this view's store, not the new handle's; when it is null the new handle
    // keeps its empty store.
    if (__PublicTreeColumnEntryList* copies = __copies()) {
        std::vector<TreeColumnEntry> fresh;
        for (TreeColumnEntry* e : *copies) {
            if (!e)
                continue;
            TreeColumnEntry entry(e->entryID(), e->values(), {}, e->enabled(), e->expanded());
            __copyPubTreeColEntryKids(entry, *e);
            fresh.push_back(entry);
        }
        // Going through setEntries gives the new handle's store and implementation the copies by
        // the usual hand-over.
        handle->setEntries(fresh);
    }
    return handle;
}

std::string HierarchicalColumnView::text() const { return ""; }

void HierarchicalColumnView::setText(std::string const&) {}

// Hands the handles' current entries to the implementation again while keeping the selection and
// the scroll position.
void HierarchicalColumnView::update()
{
    __PublicTreeColumnEntryList* copies = __copies();
    Impl* v = __view();
    // A store implies a view, so v is set; without a platform widget the update returns before
    // touching anything.
    if (!copies || !v->platformWidget())
        return;
    // Called for its __treeExpState step, which brings the handles' expansion state in line with
    // the records before they are handed back.
    entries();
    // The selection is kept by IDs rather than positions. If the hand-over puts a new entry before
    // the selected one at [2], the same entry is found again at [3].
    std::vector<std::string> path = currentIDPath();
    NSScroller* scroller = scrollerOf(v);
    double position = scroller ? scroller->doubleValue() : 0;
    __handOver(*copies);
    Widget::update();
    setCurrentIDPath(path);
    // Fetched again after the update rather than reused; with no scroller the saved position is
    // dropped.
    if ((scroller = scrollerOf(v)))
        scroller->setDoubleValue(position);
}

void HierarchicalColumnView::deselectAll()
{
    if (Impl* v = __view())
        v->deselectAll();
}

std::vector<int> HierarchicalColumnView::currentIndexPath() const
{
    Impl* v = __view();
    return v ? v->currentIndexPath() : std::vector<int>();
}

bool HierarchicalColumnView::setCurrentIndexPath(std::vector<int> const& path)
{
    Impl* v = __view();
    return v && v->setCurrentIndexPath(path);
}

std::vector<std::string> HierarchicalColumnView::currentIDPath() const
{
    Impl* v = __view();
    return v ? v->currentIDPath() : std::vector<std::string>();
}

bool HierarchicalColumnView::setCurrentIDPath(std::vector<std::string> const& path)
{
    Impl* v = __view();
    return v && v->setCurrentIDPath(path);
}

// Finds the public entry for a record through the store's holds; null without a store.
TreeColumnEntry* HierarchicalColumnView::__entryOf(Data* data) const
{
    __PublicTreeColumnEntryList* copies = __copies();
    return copies ? __treeEntryHolding(*copies, data) : nullptr;
}

// Maps the selected index path to its record, then to the entry holding it; null when there is no
// view or no record list.
TreeColumnEntry* HierarchicalColumnView::currentEntry() const
{
    Impl* v = __view();
    Records* records = v ? v->entries() : nullptr;
    return records ? __entryOf(nuv::plugin::treepaths::recordAt(*records, currentIndexPath())) : nullptr;
}

// Returns the store itself, after __treeExpState has matched the handles' expansion state to the
// records; null without a store or a record list.
std::vector<TreeColumnEntry*> const* HierarchicalColumnView::entries() const
{
    __PublicTreeColumnEntryList* copies = __copies();
    Records* records = copies ? __view()->entries() : nullptr;
    if (!records)
        return nullptr;
    __treeExpState(*copies, *records);
    return copies;
}

bool HierarchicalColumnView::hasEntry(std::vector<std::string> const& idPath) const
{
    Impl* v = __view();
    return v && v->hasEntry(idPath);
}

void HierarchicalColumnView::setEntries(std::vector<TreeColumnEntry> const& entries)
{
    __PublicTreeColumnEntryList* copies = __copies();
    if (!copies)
        return;
    // The new copies first: an entry of the old list given again keeps its record alive.
    std::vector<TreeColumnEntry*> old;
    old.swap(*copies);
    // An entry with no record gets no handle here, so it is not handed over.
    __appendCopies(*copies, entries);
    __handOver(*copies);
    __deleteEntries(old);
}

void HierarchicalColumnView::clearEntries()
{
    __PublicTreeColumnEntryList* copies = __copies();
    if (!copies)
        return;
    // The implementation is emptied first, so its lists no longer point at records when the holds
    // that keep those records alive are deleted.
    __view()->clearEntries(false);
    copies->deleteAll();
}

bool HierarchicalColumnView::hasHeader() const
{
    Impl* v = __view();
    return v && v->hasHeader();
}

uint16_t HierarchicalColumnView::columnCount() const
{
    Impl* v = __view();
    return v ? v->columnCount() : 0;
}

std::vector<std::string> HierarchicalColumnView::columnNames() const
{
    // A counted view answers one empty name per column.
    std::vector<std::string> out;
    Impl* v = __view();
    if (!v)
        return out;
    if (nuv::plugin::HierColumnEntriesWidget::NameList* n = v->columnNames())
        out.assign(n->begin(), n->end());
    else
        out.assign(v->columnCount(), "");
    return out;
}

std::vector<double> HierarchicalColumnView::columnWidths() const
{
    Impl* v = __view();
    return v ? v->columnWidths() : std::vector<double>();
}

void HierarchicalColumnView::setColumnWidths(std::vector<double> const& widths)
{
    if (Impl* v = __view())
        v->setColumnWidths(widths);
}

bool HierarchicalColumnView::columnWidthsLocked() const
{
    Impl* v = __view();
    return v && v->columnWidthsLocked();
}

void HierarchicalColumnView::setColumnWidthsLocked(bool locked)
{
    if (Impl* v = __view())
        v->setColumnWidthsLocked(locked);
}

// Without a view the outline column reads as 0.
uint16_t HierarchicalColumnView::outlineColumnIndex() const
{
    Impl* v = __view();
    return v ? v->outlineColumnIndex() : 0;
}

void HierarchicalColumnView::setOutlineColumnIndex(uint16_t index)
{
    if (Impl* v = __view())
        v->setOutlineColumnIndex(index);
}

bool HierarchicalColumnView::outlineColumnExpands() const
{
    Impl* v = __view();
    return v && v->outlineColumnExpands();
}

void HierarchicalColumnView::setOutlineColumnExpands(bool expands)
{
    if (Impl* v = __view())
        v->setOutlineColumnExpands(expands);
}

void HierarchicalColumnView::valueChanged()
{
    if (Impl* v = __view())
        v->valueChanged();
}

Callback* HierarchicalColumnView::valueChangedCallback() const
{
    Impl* v = __view();
    // The implementation's callback is cast back to the public type; null without a view or when
    // it is not a public Callback.
    return v ? dynamic_cast<Callback*>(v->valueChangedCallback()) : nullptr;
}

void HierarchicalColumnView::setValueChangedCallback(Callback const& callback)
{
    // The public callback is converted to the implementation's kind before being stored.
    if (Impl* v = __view())
        v->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

Callback* HierarchicalColumnView::imageClickCallback() const
{
    Impl* v = __view();
    return v ? dynamic_cast<Callback*>(v->imageClickCallback()) : nullptr;
}

void HierarchicalColumnView::setImageClickCallback(Callback const& callback)
{
    if (Impl* v = __view())
        v->setImageClickCallback(__pubCallbackToIntCallback(callback));
}

TreeColumnEntry* HierarchicalColumnView::clickedImageEntry() const
{
    Impl* v = __view();
    // Maps the implementation's clicked record to its public entry through the store.
    return v ? __entryOf(v->clickedEntry()) : nullptr;
}

int HierarchicalColumnView::clickedImageColumnIndex() const
{
    Impl* v = __view();
    // Without a view this answers -1, which is not a column index.
    return v ? v->clickedColumnIndex() : -1;
}

Callback* HierarchicalColumnView::expansionCallback() const
{
    Impl* v = __view();
    return v ? dynamic_cast<Callback*>(v->expansionCallback()) : nullptr;
}

void HierarchicalColumnView::setExpansionCallback(Callback const& callback)
{
    if (Impl* v = __view())
        v->setExpansionCallback(__pubCallbackToIntCallback(callback));
}

TreeColumnEntry* HierarchicalColumnView::expansionEntry() const
{
    Impl* v = __view();
    // The same lookup as clickedImageEntry, for the record being expanded or collapsed.
    return v ? __entryOf(v->expansionEntry()) : nullptr;
}

}  // namespace core
}  // namespace nuv
