#pragma once
// The tree control with columns (type 75): the tree view's behaviour (selection by index and ID
// paths, silenced re-expanding reloads, expansion and image-click reports, deep copies) over the
// column view's layout (named or counted columns, widths kept over new entries, the width lock,
// the clicked column). One column, 0 at first, carries the disclosure triangles. No text.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"
#include "framework/Sources/lists/nuvpluginHierColumnEntriesWidget.h"
#include "framework/Sources/lists/nuvpluginOutlineItemCache.h"
#include "framework/cocoa/x3b1d7e42CocoaTreeColumnEntryData.h"

class x3b1d7e42CocoaHierColumnDelegate;
class x3b1d7e42CocoaHierColumnOutlineView;

namespace nuv {
namespace plugin {

class HierColumnView : public HierColumnEntriesWidget, public ValueChangedWidget {
public:
    HierColumnView(Rect const& frame, NameList const& columnNames);
    HierColumnView(Rect const& frame, uint16_t columnCount);
    // The rows are loaded (expanded entries expanded), the entry at the path selected when its
    // row has been shown, the columns fitted.
    HierColumnView(Rect const& frame, NameList const& columnNames, EntryList const& entries, std::vector<int> const& path);
    HierColumnView(Rect const& frame, uint16_t columnCount, EntryList const& entries, std::vector<int> const& path);
    // Its own Cocoa objects, a deep copy of the tree, the other's columns and selected path; the
    // width lock, the outline column and the callbacks are not copied.
    HierColumnView(HierColumnView const& other);
    virtual ~HierColumnView();

    virtual void update() const;
    virtual std::vector<int> currentIndexPath() const;
    virtual bool setCurrentIndexPath(std::vector<int> const& path);
    virtual bool setCurrentIDPath(std::vector<std::string> const& path);
    // Keep the column widths.
    virtual void setEntries(EntryList const& entries, bool cleanup);
    virtual void clearEntries(bool cleanup);
    virtual HierColumnView* clone() const;
    // Nothing at all without the Cocoa view.
    virtual void setEnabled(bool enabled);
    virtual std::vector<double> columnWidths() const;
    virtual void setColumnWidths(std::vector<double> const& widths);
    virtual bool columnWidthsLocked() const;
    virtual void setColumnWidthsLocked(bool locked);
    // Always empty; setText changes nothing.
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual void deselectAll();
    virtual nuv::utils::Callback* imageClickCallback() const;
    virtual void setImageClickCallback(nuv::utils::Callback* callback);
    // Set only while the image-click callback runs.
    virtual BaseTreeColumnEntryData* clickedEntry() const;
    virtual int clickedColumnIndex() const;
    virtual nuv::utils::Callback* expansionCallback() const;
    virtual void setExpansionCallback(nuv::utils::Callback* callback);
    // Set only while the expansion callback runs.
    virtual BaseTreeColumnEntryData* expansionEntry() const;
    virtual bool hasFocus() const;
    // The index last set; an index outside the columns changes nothing.
    virtual uint16_t outlineColumnIndex() const;
    virtual void setOutlineColumnIndex(uint16_t index);
    virtual bool outlineColumnExpands() const;
    virtual void setOutlineColumnExpands(bool expands);
    virtual void _adjustBrightness();
    virtual void _setupValueChangedCallback();

    void __constructCommon(EntryList const& entries, std::vector<int> const& path);
    void __constructMac(Rect const& frame);
    void __copyChildren(BaseTreeColumnEntryData* target, BaseTreeColumnEntryData* source) const;
    x3b1d7e42CocoaHierColumnOutlineView* __outlineView() const;
    // The Cocoa side's reports.
    void __setClicked(BaseTreeColumnEntryData* entry, int column)
    {
        __clickedEntry = entry;
        __clickedColumnIndex = column;
    }
    void __setExpansionEntry(BaseTreeColumnEntryData* entry) { __expansionEntry = entry; }

    OutlineItemCache<x3b1d7e42CocoaTreeColumnEntryData> __itemCache;

    // While true the delegate drops expansion and collapse notices; this class's own flag.
    static bool __ignoreExpansionEvent;

private:
    HierColumnView& operator=(HierColumnView const&);
    void __init();
    void __reload() const;
    void __withEntries(Rect const& frame, EntryList const& entries, std::vector<int> const& path);
    void __reportValueChanged() { valueChanged(); }

    bool __lockColumnWidths;
    nuv::utils::Callback* __imageClickCallback;
    nuv::utils::Callback* __expansionCallback;
    BaseTreeColumnEntryData* __clickedEntry;
    BaseTreeColumnEntryData* __expansionEntry;
    int __clickedColumnIndex;
    x3b1d7e42CocoaHierColumnDelegate* __delegate;
    uint16_t __outlineColumnIndex;
};

}  // namespace plugin
}  // namespace nuv
