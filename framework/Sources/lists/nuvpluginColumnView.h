#pragma once
// The column control (type 40): the list view's twin with several columns under an optional
// header, column widths that survive a change of entries and can be locked, and an image-click
// callback with the clicked entry and column. It has no text. With no row selected it answers
// the recorded index.
#include <string>
#include <vector>

#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"
#include "framework/Sources/lists/nuvpluginColumnEntriesWidget.h"
#include "framework/Sources/lists/nuvpluginOutlineItemCache.h"
#include "framework/cocoa/x3b1d7e42CocoaColumnEntryData.h"

class x3b1d7e42CocoaColumnDelegate;
class x3b1d7e42CocoaColumnOutlineView;

namespace nuv {
namespace plugin {

class ColumnView : public ColumnEntriesWidget, public ValueChangedWidget {
public:
    ColumnView(Rect const& frame, NameList const& columnNames);
    ColumnView(Rect const& frame, uint16_t columnCount);
    // The entries' rows are loaded, the entry at index selected, the columns fitted.
    ColumnView(Rect const& frame, NameList const& columnNames, EntryList const& entries, int index);
    ColumnView(Rect const& frame, uint16_t columnCount, EntryList const& entries, int index);
    ColumnView(ColumnView const& other);
    virtual ~ColumnView();

    virtual void update() const;
    virtual int currentIndex() const;
    virtual bool setCurrentIndex(int index);
    virtual bool setCurrentID(std::string const& entryID);
    // Keeps the column widths.
    virtual void setEntries(EntryList const& entries, bool cleanup);
    virtual void clearEntries(bool cleanup);
    virtual ColumnView* clone() const;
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
    // Takes ownership; the callback held before is deleted unless it is the same.
    virtual void setImageClickCallback(nuv::utils::Callback* callback);
    // Set only while the image-click callback runs.
    virtual BaseColumnEntryData* clickedEntry() const;
    virtual int clickedColumnIndex() const;
    virtual bool hasFocus() const;
    virtual void _adjustBrightness();
    virtual void _setupValueChangedCallback();

    void __constructCommon(EntryList const& entries, int index);
    void __constructMac(Rect const& frame);
    x3b1d7e42CocoaColumnOutlineView* __outlineView() const;
    // The cell's image click.
    void __setClicked(BaseColumnEntryData* entry, int column);
    // Records the index of the row the outline view selects, -1 for none: a click, or a change
    // that takes the selected row away, leaves no other index behind to answer. Not while
    // deselectAll runs.
    void __followSelection();

    OutlineItemCache<x3b1d7e42CocoaColumnEntryData> __itemCache;

private:
    ColumnView& operator=(ColumnView const&);
    void __init();
    void __withEntries(EntryList const& entries, int index);
    void __reportValueChanged() { valueChanged(); }

    bool __lockColumnWidths;
    nuv::utils::Callback* __imageClickCallback;
    BaseColumnEntryData* __clickedEntry;
    int __clickedColumnIndex;
    x3b1d7e42CocoaColumnDelegate* __delegate;
    bool __deselecting;
};

}  // namespace plugin
}  // namespace nuv
