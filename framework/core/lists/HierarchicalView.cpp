/*
 * Connects the public tree control to its plug-in implementation. Constructors link records for
 * the given entries and register the implementation, then move the holds on those records into a
 * store of public handles kept in the container's entriesData. update() and setEntries() hand the
 * handles' current entries over again, and entries(), currentEntry() and the callback getters map
 * records back to handles through that store. Copies share one store, freed by __letGo only for
 * the last holder; the remaining members forward to the implementation, with defaults when there
 * is none.
 */
#include "framework/core/lists/HierarchicalView.h"

#include <memory>
#include <utility>
#include <vector>

#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"
#include "framework/Sources/lists/nuvpluginHierarchicalView.h"
#include "framework/Sources/lists/nuvpluginTreePaths.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/lists/PublicTreeEntries.h"
#include "framework/core/vocabulary/CallbackConversions.h"
#include "platform/appkit/NSScrollView.h"
#include "platform/appkit/NSScroller.h"

namespace nuv {
namespace core {

// Gives the header's forward-declared store a definition; it holds the top-level handles and, in
// shown, the holds on the records.
class __PublicTreeEntryList : public __PublicTreeCopies<TreeEntry> {};

namespace {

typedef nuv::plugin::HierarchicalEntriesWidget::EntryList Records;
typedef nuv::plugin::BaseTreeEntryData Data;

// Registered for the implementation's type so that such a widget can be given an empty public
// handle; the argument is not used.
Widget* makeHandle(nuv::plugin::Widget*) { return new HierarchicalView(); }

// Lets treepaths::indexPathOf compare each record against the IDs of an ID path.
std::string idOf(Data* r) { return r->entryID(); }

nuv::plugin::Rect implFrame(Rect const& frame) { return *__accessImpl(frame); }

// Null unless the platform widget is a scroll view, in which case update() skips the scroll
// position.
NSScroller* scrollerOf(nuv::plugin::HierarchicalView* view)
{
    auto* scroll = dynamic_cast<NSScrollView*>(view ? view->platformWidget() : nullptr);
    return scroll ? scroll->verticalScroller() : nullptr;
}

}  // namespace

void __addPubTreeEntryKidsToIntTreeEntry(Data* parent, TreeEntry const& entry)
{
    std::unordered_set<Data*> seen;
    __linkTreeKids<TreeEntry, Data>(parent, entry, nullptr, seen);
}

void __updatePubTreeEntryKidsExpState(Data* data, TreeEntry* entry) { __treeKidsExpState(data, entry); }

// Copies kids level by level. With kids A and B under source, and C under A, (B', B) is popped
// before (A', A), whose turn adds C' under A'.
void __copyPubTreeEntryKids(TreeEntry& destination, TreeEntry const& source)
{
    // A work list, not a recursion: chains run deeper than the stack.
    std::vector<std::pair<TreeEntry, TreeEntry>> pending;
    pending.emplace_back(destination, source);
    while (!pending.empty()) {
        TreeEntry to = pending.back().first;
        TreeEntry from = pending.back().second;
        pending.pop_back();
        for (uint32_t i = 0; i < from.childCount(); ++i) {
            // The unique_ptr deletes each child handle at the end of its pass; a null child is
            // skipped.
            std::unique_ptr<TreeEntry> child(from.childAtIndex(i));
            if (!child)
                continue;
            // The copy carries no user data and no kids yet; its kids come when its queued pair is
            // popped.
            TreeEntry fresh(child->entryID(), child->value(), nullptr, child->enabled(), child->expanded());
            // A child that cannot be pushed is not queued, so its whole subtree is left out.
            if (!to.pushChild(fresh))
                continue;
            pending.emplace_back(fresh, *child);
        }
    }
}

void HierarchicalView::__registerHandleMaker()
{
    Widget::__setHandleMaker(nuv::plugin::Widget::HierarchicalViewType, makeHandle);
}

HierarchicalView::HierarchicalView() : Widget() { __registerHandleMaker(); }

// Shares other's data through __share; __letGo keeps the shared store while two or more holders
// remain.
HierarchicalView::HierarchicalView(HierarchicalView const& other) : Widget(other) { __share(other); }

HierarchicalView::HierarchicalView(Rect const& frame) : Widget()
{
    __registerHandleMaker();
    // No entries, so no holds are made.
    __register(new nuv::plugin::HierarchicalView(implFrame(frame)), {});
}

HierarchicalView::HierarchicalView(Rect const& frame, std::vector<TreeEntry> const& entries,
                                   std::vector<int> const& initialPath)
    : Widget()
{
    __registerHandleMaker();
    std::vector<TreeEntry*> shown;
    // __treeRecords fills shown with holds on the records it links.
    Records records = __treeRecords<TreeEntry, Data>(__treePointers(entries), &shown);
    __register(new nuv::plugin::HierarchicalView(implFrame(frame), records, initialPath), entries);
    // Done after __register because the store exists only then. __copies() is null without a
    // container, and then the holds stay in shown and are deleted below; after a swap, shown holds
    // the store's empty list.
    if (__PublicTreeEntryList* copies = __copies())
        copies->shown.swap(shown);
    __deleteEntries(shown);
}

HierarchicalView::HierarchicalView(Rect const& frame, std::vector<TreeEntry> const& entries,
                                   std::vector<std::string> const& initialIDPath)
    : Widget()
{
    __registerHandleMaker();
    std::vector<TreeEntry*> shown;
    Records records = __treeRecords<TreeEntry, Data>(__treePointers(entries), &shown);
    // Over the linked records, so that a kid left out for a repeated ID takes no position.
    std::vector<int> path = nuv::plugin::treepaths::indexPathOf(records, initialIDPath, idOf);
    __register(new nuv::plugin::HierarchicalView(implFrame(frame), records, path), entries);
    if (__PublicTreeEntryList* copies = __copies())
        copies->shown.swap(shown);
    __deleteEntries(shown);
}

// Registers impl and, when there is a container, stores new handles on those given entries that
// have a record; the holds are moved in by the caller.
void HierarchicalView::__register(nuv::plugin::HierarchicalView* impl, std::vector<TreeEntry> const& entries)
{
    _data->registerNew(impl);
    __WidgetContainer* c = _data->container();
    if (!c)
        return;
    __PublicTreeEntryList* copies = new __PublicTreeEntryList;
    __appendCopies(*copies, entries);
    c->entriesData = copies;
}

// Deletes the store only for the last holder. The cleanup flag is off during the deletion and
// restored to its saved value, so an outer setting survives.
void HierarchicalView::__letGo()
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    if (!c || !c->entriesData || _data->holders() >= 2)
        return;
    bool saved = nuv::plugin::__cleanupHierarchicalEntriesWidgetEntries;
    nuv::plugin::__cleanupHierarchicalEntriesWidgetEntries = false;
    __PublicTreeEntryList* copies = static_cast<__PublicTreeEntryList*>(c->entriesData);
    // Cleared first so the container never points at a deleted store.
    c->entriesData = nullptr;
    delete copies;
    nuv::plugin::__cleanupHierarchicalEntriesWidgetEntries = saved;
}

HierarchicalView::~HierarchicalView() { __letGo(); }

HierarchicalView& HierarchicalView::operator=(HierarchicalView const& other)
{
    if (&other == this)
        return *this;
    // Releases the current store before taking other's data; the self check keeps a handle from
    // releasing the store it would keep.
    __letGo();
    __assign(other);
    return *this;
}

nuv::plugin::HierarchicalView* HierarchicalView::__view() const
{
    return dynamic_cast<nuv::plugin::HierarchicalView*>(_impl());
}

__PublicTreeEntryList* HierarchicalView::__copies() const
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // A store is returned only together with a view, so callers that got one use __view()
    // unchecked.
    return c && __view() ? static_cast<__PublicTreeEntryList*>(c->entriesData) : nullptr;
}

void HierarchicalView::__handOver(__PublicTreeEntryList& copies)
{
    __handTreeOver<TreeEntry, Data>(copies, __view());
}

// Shares this handle's implementation and store, unlike duplicate().
HierarchicalView* HierarchicalView::clone() const { return new HierarchicalView(*this); }

// Clones and empties the implementation, wraps it in a new handle with an empty store, then
// refills it by setEntries from copies of this view's handles and their kids.
HierarchicalView* HierarchicalView::duplicate() const
{
    nuv::plugin::HierarchicalView* view = __view();
    if (!view)
        return nullptr;
    nuv::plugin::HierarchicalView* copy = view->clone();
    copy->clearEntries(true);
    HierarchicalView* handle = __duplicate<HierarchicalView>(copy);
    __WidgetContainer* c = handle->_data->container();
    if (!c)
        return handle;
    c->entriesData = new __PublicTreeEntryList;
    // This view's store, not the new handle's; when null, the new handle stays empty.
    if (__PublicTreeEntryList* copies = __copies()) {
        std::vector<TreeEntry> fresh;
        for (TreeEntry* e : *copies) {
            if (!e)
                continue;
            TreeEntry entry(e->entryID(), e->value(), nullptr, e->enabled(), e->expanded());
            __copyPubTreeEntryKids(entry, *e);
            fresh.push_back(entry);
        }
        handle->setEntries(fresh);
    }
    return handle;
}

std::string HierarchicalView::text() const
{
    nuv::plugin::HierarchicalView* v = __view();
    // Without a view the text is empty.
    return v ? v->text() : "";
}

void HierarchicalView::setText(std::string const&) {}

// Hands the handles' entries over again, keeping the selection by IDs and the scroll position.
void HierarchicalView::update()
{
    __PublicTreeEntryList* copies = __copies();
    nuv::plugin::HierarchicalView* v = __view();
    // A store implies a view, so v is set; without a platform widget nothing is done.
    if (!copies || !v->platformWidget())
        return;
    // Called for __treeExpState, which matches the handles' expansion state to the records before
    // the hand-over.
    entries();
    // Positions may shift in the hand-over. A selected entry at [2] is still found by its IDs if a
    // new entry now puts it at [3].
    std::vector<std::string> path = currentIDPath();
    NSScroller* scroller = scrollerOf(v);
    double position = scroller ? scroller->doubleValue() : 0;
    __handOver(*copies);
    Widget::update();
    setCurrentIDPath(path);
    // Fetched again after the update; with no scroller the saved position is dropped.
    if ((scroller = scrollerOf(v)))
        scroller->setDoubleValue(position);
}

void HierarchicalView::deselectAll()
{
    if (nuv::plugin::HierarchicalView* v = __view())
        v->deselectAll();
}

std::vector<int> HierarchicalView::currentIndexPath() const
{
    nuv::plugin::HierarchicalView* v = __view();
    return v ? v->currentIndexPath() : std::vector<int>();
}

bool HierarchicalView::setCurrentIndexPath(std::vector<int> const& path)
{
    nuv::plugin::HierarchicalView* v = __view();
    return v && v->setCurrentIndexPath(path);
}

std::vector<std::string> HierarchicalView::currentIDPath() const
{
    nuv::plugin::HierarchicalView* v = __view();
    return v ? v->currentIDPath() : std::vector<std::string>();
}

bool HierarchicalView::setCurrentIDPath(std::vector<std::string> const& path)
{
    nuv::plugin::HierarchicalView* v = __view();
    return v && v->setCurrentIDPath(path);
}

std::vector<std::string> HierarchicalView::currentValuePath() const
{
    nuv::plugin::HierarchicalView* v = __view();
    return v ? v->currentValuePath() : std::vector<std::string>();
}

bool HierarchicalView::setCurrentValuePath(std::vector<std::string> const& path)
{
    nuv::plugin::HierarchicalView* v = __view();
    return v && v->setCurrentValuePath(path);
}

TreeEntry* HierarchicalView::__entryOf(Data* data) const
{
    __PublicTreeEntryList* copies = __copies();
    // Finds the public entry for a record through the store's holds; null without a store.
    return copies ? __treeEntryHolding(*copies, data) : nullptr;
}

TreeEntry* HierarchicalView::currentEntry() const
{
    nuv::plugin::HierarchicalView* v = __view();
    Records* records = v ? v->entries() : nullptr;
    // Selected index path to record to entry; null without a view or a record list.
    return records ? __entryOf(nuv::plugin::treepaths::recordAt(*records, currentIndexPath())) : nullptr;
}

bool HierarchicalView::currentUserData(void*& data) const
{
    // The handle is deleted on return; only its user data pointer is passed out.
    std::unique_ptr<TreeEntry> current(currentEntry());
    // data is left untouched when nothing is selected or the selected entry is empty.
    if (!current || current->isEmpty())
        return false;
    data = current->userData();
    return true;
}

std::vector<TreeEntry*> const* HierarchicalView::entries() const
{
    __PublicTreeEntryList* copies = __copies();
    Records* records = copies ? __view()->entries() : nullptr;
    if (!records)
        return nullptr;
    // Matches the handles' expansion state to the records before returning the store itself.
    __treeExpState(*copies, *records);
    return copies;
}

bool HierarchicalView::hasEntry(std::vector<std::string> const& idPath) const
{
    nuv::plugin::HierarchicalView* v = __view();
    return v && v->hasEntry(idPath);
}

void HierarchicalView::setEntries(std::vector<TreeEntry> const& entries)
{
    __PublicTreeEntryList* copies = __copies();
    if (!copies)
        return;
    // The new copies first: an entry of the old list given again keeps its record alive.
    std::vector<TreeEntry*> old;
    old.swap(*copies);
    // Entries without a record get no handle and are not handed over.
    __appendCopies(*copies, entries);
    __handOver(*copies);
    __deleteEntries(old);
}

void HierarchicalView::clearEntries()
{
    __PublicTreeEntryList* copies = __copies();
    if (!copies)
        return;
    // The implementation is emptied before the holds go, so it no longer points at records they
    // keep alive.
    __view()->clearEntries(false);
    copies->deleteAll();
}

void HierarchicalView::valueChanged()
{
    if (nuv::plugin::HierarchicalView* v = __view())
        v->valueChanged();
}

Callback* HierarchicalView::valueChangedCallback() const
{
    nuv::plugin::HierarchicalView* v = __view();
    // Null without a view or when the stored callback is not a public Callback.
    return v ? dynamic_cast<Callback*>(v->valueChangedCallback()) : nullptr;
}

void HierarchicalView::setValueChangedCallback(Callback const& callback)
{
    // The public callback is converted to the implementation's kind before being stored.
    if (nuv::plugin::HierarchicalView* v = __view())
        v->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

Callback* HierarchicalView::imageClickCallback() const
{
    nuv::plugin::HierarchicalView* v = __view();
    return v ? dynamic_cast<Callback*>(v->imageClickCallback()) : nullptr;
}

void HierarchicalView::setImageClickCallback(Callback const& callback)
{
    if (nuv::plugin::HierarchicalView* v = __view())
        v->setImageClickCallback(__pubCallbackToIntCallback(callback));
}

TreeEntry* HierarchicalView::clickedImageEntry() const
{
    nuv::plugin::HierarchicalView* v = __view();
    // Maps the clicked record to its public entry through the store.
    return v ? __entryOf(v->clickedEntry()) : nullptr;
}

Callback* HierarchicalView::expansionCallback() const
{
    nuv::plugin::HierarchicalView* v = __view();
    return v ? dynamic_cast<Callback*>(v->expansionCallback()) : nullptr;
}

void HierarchicalView::setExpansionCallback(Callback const& callback)
{
    if (nuv::plugin::HierarchicalView* v = __view())
        v->setExpansionCallback(__pubCallbackToIntCallback(callback));
}

TreeEntry* HierarchicalView::expansionEntry() const
{
    nuv::plugin::HierarchicalView* v = __view();
    // The same lookup for the record being expanded or collapsed.
    return v ? __entryOf(v->expansionEntry()) : nullptr;
}

}  // namespace core
}  // namespace nuv
