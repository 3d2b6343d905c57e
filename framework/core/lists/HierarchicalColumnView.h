#pragma once
// The public tree control with columns: a tree of tree-column entries, one value per column,
// under an optional header; one column (the outline column) carries the disclosure triangles.
// It works as the tree view does (selection by index and ID paths, expansion and image-click
// callbacks, update() keeping the selection and the scroll position, the handles' own copies of
// the entries), with the column view's columns and widths. It has no text.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/lists/TreeColumnEntry.h"

namespace nuv {
namespace plugin {
class HierColumnView;
class BaseTreeColumnEntryData;
}
namespace core {

class __PublicTreeColumnEntryList;

class HierarchicalColumnView : public Widget {
public:
    HierarchicalColumnView();
    HierarchicalColumnView(HierarchicalColumnView const& other);
    // Unnamed columns without a header.
    HierarchicalColumnView(Rect const& frame, uint16_t columnCount);
    HierarchicalColumnView(Rect const& frame, uint16_t columnCount, std::vector<TreeColumnEntry> const& entries,
                           std::vector<int> const& initialPath);
    HierarchicalColumnView(Rect const& frame, uint16_t columnCount, std::vector<TreeColumnEntry> const& entries,
                           std::vector<std::string> const& initialIDPath);
    // One column per name, under a header showing the names.
    HierarchicalColumnView(Rect const& frame, std::vector<std::string> const& columnNames);
    HierarchicalColumnView(Rect const& frame, std::vector<std::string> const& columnNames,
                           std::vector<TreeColumnEntry> const& entries, std::vector<int> const& initialPath);
    HierarchicalColumnView(Rect const& frame, std::vector<std::string> const& columnNames,
                           std::vector<TreeColumnEntry> const& entries, std::vector<std::string> const& initialIDPath);
    virtual ~HierarchicalColumnView();

    virtual HierarchicalColumnView* clone() const;
    // A new, independent view with new entries at every level (no user data).
    virtual HierarchicalColumnView* duplicate() const;
    // Always empty; setText changes nothing.
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual void update();
    virtual HierarchicalColumnView& operator=(HierarchicalColumnView const& other);
    virtual void deselectAll();
    virtual std::vector<int> currentIndexPath() const;
    virtual bool setCurrentIndexPath(std::vector<int> const& path);
    virtual std::vector<std::string> currentIDPath() const;
    virtual bool setCurrentIDPath(std::vector<std::string> const& path);
    // A new handle on the selected entry, owned by the caller; null when none is selected.
    virtual TreeColumnEntry* currentEntry() const;
    virtual std::vector<TreeColumnEntry*> const* entries() const;
    virtual bool hasEntry(std::vector<std::string> const& idPath) const;
    virtual void setEntries(std::vector<TreeColumnEntry> const& entries);
    virtual void clearEntries();
    virtual bool hasHeader() const;
    virtual uint16_t columnCount() const;
    // One per column, empty strings for a view made from a count.
    virtual std::vector<std::string> columnNames() const;
    virtual std::vector<double> columnWidths() const;
    virtual void setColumnWidths(std::vector<double> const& widths);
    virtual bool columnWidthsLocked() const;
    virtual void setColumnWidthsLocked(bool locked);
    virtual uint16_t outlineColumnIndex() const;
    virtual void setOutlineColumnIndex(uint16_t index);
    virtual bool outlineColumnExpands() const;
    virtual void setOutlineColumnExpands(bool expands);
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(Callback const& callback);
    virtual Callback* imageClickCallback() const;
    virtual void setImageClickCallback(Callback const& callback);
    // Inside the image-click callback only: a new handle on the clicked entry, and its column.
    virtual TreeColumnEntry* clickedImageEntry() const;
    virtual int clickedImageColumnIndex() const;
    virtual Callback* expansionCallback() const;
    virtual void setExpansionCallback(Callback const& callback);
    // Inside the expansion callback only: a new handle on the entry expanded or collapsed.
    virtual TreeColumnEntry* expansionEntry() const;

    static void __registerHandleMaker();

private:
    nuv::plugin::HierColumnView* __view() const;
    __PublicTreeColumnEntryList* __copies() const;
    void __register(nuv::plugin::HierColumnView* impl, std::vector<TreeColumnEntry> const& entries,
                    std::vector<TreeColumnEntry*>& shown);
    void __handOver(__PublicTreeColumnEntryList& copies);
    TreeColumnEntry* __entryOf(nuv::plugin::BaseTreeColumnEntryData* data) const;
    void __letGo();
};

void __addPubTreeColEntryKidsToIntTreeColEntry(nuv::plugin::BaseTreeColumnEntryData* parent,
                                               TreeColumnEntry const& entry);
void __updatePubTreeColEntryKidsExpState(nuv::plugin::BaseTreeColumnEntryData* data, TreeColumnEntry* entry);
void __copyPubTreeColEntryKids(TreeColumnEntry& destination, TreeColumnEntry const& source);

}  // namespace core
}  // namespace nuv
