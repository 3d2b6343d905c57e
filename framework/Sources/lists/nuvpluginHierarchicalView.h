#pragma once
// The tree control (type 80): the entries as the expandable rows of a one-column outline view in
// a scroll view. The selection is a path (of indices, IDs or values, one per level); once the
// Cocoa view exists its selected row answers it. Every reload the view makes itself is silenced:
// the outline view expands again the entries marked expanded, and none of that is written back or
// reported; a user's expansion or collapse is, through the expansion callback. An image click
// names its entry while the image-click callback runs. The outline items are cached by id path.
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"
#include "framework/Sources/lists/nuvpluginHierarchicalEntriesWidget.h"
#include "framework/Sources/lists/nuvpluginOutlineItemCache.h"
#include "framework/cocoa/x3b1d7e42CocoaTreeEntryData.h"

class x3b1d7e42CocoaHierarchyDelegate;
class x3b1d7e42CocoaHierarchyOutlineView;

namespace nuv {
namespace plugin {

class HierarchicalView : public HierarchicalEntriesWidget, public ValueChangedWidget {
public:
    // Empty, nothing selected.
    explicit HierarchicalView(Rect const& frame);
    // Holds the pointers; the rows are loaded (expanded entries expanded), then the entry at the
    // path is selected when its row has been shown.
    HierarchicalView(Rect const& frame, EntryList const& entries, std::vector<int> const& path);
    // Its own Cocoa objects, a deep copy of the other's tree and its selected path; no callbacks.
    HierarchicalView(HierarchicalView const& other);
    virtual ~HierarchicalView();

    // Links the parents and reloads the outline view, silenced.
    virtual void update() const;
    // The selected row's path; empty with no row selected.
    virtual std::vector<int> currentIndexPath() const;
    // False for a path the base refuses, which changes nothing, and for a row the outline view has
    // never asked for, after the selection was cleared.
    virtual bool setCurrentIndexPath(std::vector<int> const& path);
    virtual std::vector<std::string> currentIDPath() const;
    virtual bool setCurrentIDPath(std::vector<std::string> const& path);
    // An image entry's level holds its image id in the current theme as text.
    virtual std::vector<std::string> currentValuePath() const;
    virtual bool setCurrentValuePath(std::vector<std::string> const& path);
    // The cached items go once the outline view has reloaded from the new entries.
    virtual void setEntries(EntryList const& entries, bool cleanup);
    virtual void clearEntries(bool cleanup);
    virtual HierarchicalView* clone() const;
    virtual void setEnabled(bool enabled);
    virtual void setWidth(double width);
    // The column follows the frame's width.
    virtual void setFrame(Rect const& frame);
    // The last element of currentValuePath(); setText does nothing.
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual void deselectAll();
    virtual nuv::utils::Callback* imageClickCallback() const;
    // Takes ownership; the callback held before is deleted unless it is the same.
    virtual void setImageClickCallback(nuv::utils::Callback* callback);
    // Set only while the image-click callback runs.
    virtual BaseTreeEntryData* clickedEntry() const;
    virtual nuv::utils::Callback* expansionCallback() const;
    virtual void setExpansionCallback(nuv::utils::Callback* callback);
    // Set only while the expansion callback runs.
    virtual BaseTreeEntryData* expansionEntry() const;
    virtual bool hasFocus() const;
    // The theme's background colour, and the rows again (silenced) for their colours.
    virtual void _adjustBrightness();
    virtual void _setupValueChangedCallback();

    void __constructCommon(EntryList const& entries, std::vector<int> const& path);
    void __constructMac(Rect const& frame);
    // Appends clones of source's subtree to target's children.
    void __copyChildren(BaseTreeEntryData* target, BaseTreeEntryData* source) const;
    x3b1d7e42CocoaHierarchyOutlineView* __outlineView() const;
    // The Cocoa side's reports.
    void __setClickedEntry(BaseTreeEntryData* entry) { __clickedEntry = entry; }
    void __setExpansionEntry(BaseTreeEntryData* entry) { __expansionEntry = entry; }

    // Filled by the delegate.
    OutlineItemCache<x3b1d7e42CocoaTreeEntryData> __itemCache;

    // While true the delegate drops expansion and collapse notices; shared by all tree views.
    static bool __ignoreExpansionEvent;

private:
    HierarchicalView& operator=(HierarchicalView const&);
    void __init();
    // The outline view's reload with expansion notices dropped.
    void __reload() const;
    void __setColumnWidth(double width);
    std::vector<std::string> __pathAlong(bool values) const;
    void __reportValueChanged() { valueChanged(); }

    nuv::utils::Callback* __imageClickCallback;
    nuv::utils::Callback* __expansionCallback;
    BaseTreeEntryData* __clickedEntry;
    BaseTreeEntryData* __expansionEntry;
    x3b1d7e42CocoaHierarchyDelegate* __delegate;
};

}  // namespace plugin
}  // namespace nuv
