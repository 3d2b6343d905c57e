#pragma once
// The public tree control: the user expands, collapses and picks one of the entries of a tree of
// tree entries; a changed choice runs the value-changed callback, a click on an entry's picture
// the image-click callback and an expansion or collapse the expansion callback. Copies share one
// view; the handles keep their own copies of the top-level entries, and of every entry shown, so
// the entries outlive the caller's handles. Entries without data are left out.
#include <string>
#include <vector>

#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/lists/TreeEntry.h"

namespace nuv {
namespace plugin {
class HierarchicalView;
class BaseTreeEntryData;
}
namespace core {

class __PublicTreeEntryList;

class HierarchicalView : public Widget {
public:
    HierarchicalView();
    HierarchicalView(HierarchicalView const& other);
    // Without entries.
    explicit HierarchicalView(Rect const& frame);
    // The entry at the index path (one index per level) is selected when its parents are expanded.
    HierarchicalView(Rect const& frame, std::vector<TreeEntry> const& entries, std::vector<int> const& initialPath);
    // The same by IDs, the first match on each level; a path that does not lead to an entry at
    // every level selects nothing.
    HierarchicalView(Rect const& frame, std::vector<TreeEntry> const& entries,
                     std::vector<std::string> const& initialIDPath);
    virtual ~HierarchicalView();

    virtual HierarchicalView* clone() const;
    // A new, independent view with new entries at every level (no user data).
    virtual HierarchicalView* duplicate() const;
    // The value of the selected entry; setText changes nothing.
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    // Shows changed entries and kids pushed since, keeps the selection (by its ID path) and the
    // scroll position.
    virtual void update();
    virtual HierarchicalView& operator=(HierarchicalView const& other);
    virtual void deselectAll();
    virtual std::vector<int> currentIndexPath() const;
    virtual bool setCurrentIndexPath(std::vector<int> const& path);
    virtual std::vector<std::string> currentIDPath() const;
    virtual bool setCurrentIDPath(std::vector<std::string> const& path);
    virtual std::vector<std::string> currentValuePath() const;
    virtual bool setCurrentValuePath(std::vector<std::string> const& path);
    // A new handle on the selected entry, owned by the caller; null when none is selected.
    virtual TreeEntry* currentEntry() const;
    virtual bool currentUserData(void*& data) const;
    // The stored top-level copies.
    virtual std::vector<TreeEntry*> const* entries() const;
    virtual bool hasEntry(std::vector<std::string> const& idPath) const;
    virtual void setEntries(std::vector<TreeEntry> const& entries);
    virtual void clearEntries();
    // As a user's choice: the window becomes key, the view first responder, the callback runs.
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(Callback const& callback);
    virtual Callback* imageClickCallback() const;
    virtual void setImageClickCallback(Callback const& callback);
    // Inside the image-click callback only: a new handle on the clicked entry; else null.
    virtual TreeEntry* clickedImageEntry() const;
    virtual Callback* expansionCallback() const;
    virtual void setExpansionCallback(Callback const& callback);
    // Inside the expansion callback only: a new handle on the entry expanded or collapsed.
    virtual TreeEntry* expansionEntry() const;

    static void __registerHandleMaker();

private:
    nuv::plugin::HierarchicalView* __view() const;
    __PublicTreeEntryList* __copies() const;
    void __register(nuv::plugin::HierarchicalView* impl, std::vector<TreeEntry> const& entries);
    // Links the kids and hands the copies' records to the implementation.
    void __handOver(__PublicTreeEntryList& copies);
    // A new handle on the shown entry whose record is data, or null.
    TreeEntry* __entryOf(nuv::plugin::BaseTreeEntryData* data) const;
    // The stored copies go when this is the last handle.
    void __letGo();
};

// Appends the records of entry's kids (and theirs, depth first) to parent's children, skipping a
// kid whose ID another record among them already has.
void __addPubTreeEntryKidsToIntTreeEntry(nuv::plugin::BaseTreeEntryData* parent, TreeEntry const& entry);
// Carries the records' expanded flags to the public kids paired by position and ID.
void __updatePubTreeEntryKidsExpState(nuv::plugin::BaseTreeEntryData* data, TreeEntry* entry);
// Pushes onto destination new entries like source's kids, at every level, without user data.
void __copyPubTreeEntryKids(TreeEntry& destination, TreeEntry const& source);

}  // namespace core
}  // namespace nuv
