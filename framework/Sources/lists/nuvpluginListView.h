#pragma once
// The flat list control (type 100): the entries as the rows of a one-column outline view in a
// scroll view. Once the Cocoa view exists its selected row answers every question about the
// selection; a click is reported as a value change. The outline items are cached by id path
// (nuvpluginOutlineItemCache.h).
#include <string>

#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"
#include "framework/Sources/lists/nuvpluginEntriesWidget.h"
#include "framework/Sources/lists/nuvpluginOutlineItemCache.h"
#include "framework/cocoa/x3b1d7e42CocoaEntryData.h"

class x3b1d7e42CocoaListDelegate;
class x3b1d7e42CocoaListOutlineView;

namespace nuv {
namespace plugin {

class ListView : public EntriesWidget, public ValueChangedWidget {
public:
    // Empty, nothing selected.
    explicit ListView(Rect const& frame);
    // Holds the pointers; the rows are loaded, then the entry at index is selected (-1: none).
    ListView(Rect const& frame, EntryList const& entries, int index);
    // Its own Cocoa objects, clones of the other's entries and its selected row; no callback.
    ListView(ListView const& other);
    virtual ~ListView();

    // Reloads the outline view.
    virtual void update() const;
    // The selected row, -1 for none.
    virtual int currentIndex() const;
    // False for an index outside, a null slot or an entry no row shows (the rows not yet shown
    // again since the list changed).
    // An index outside changes nothing; otherwise the selection is cleared first.
    virtual bool setCurrentIndex(int index);
    // An ID or a value no entry has changes nothing.
    virtual bool setCurrentID(std::string const& entryID);
    virtual bool setCurrentValue(std::string const& value);
    // The cached items go once the outline view has reloaded from the new entries.
    virtual void setEntries(EntryList const& entries, bool cleanup);
    virtual void clearEntries(bool cleanup);
    // While every entry has its row, an entry put in or taken out gets or loses its row alone:
    // the outline view is not reloaded and the selection, the scroll position and the other items
    // stay.
    virtual long _shownCount() const;
    virtual void _showInserted(std::size_t index);
    virtual void _showRemoved(std::size_t index, BaseEntryData* record);
    virtual ListView* clone() const;
    // The value of the selected entry.
    virtual std::string text() const;
    // Selects the first entry with that value.
    virtual void setText(std::string const& text);
    virtual void setEnabled(bool enabled);
    virtual void setWidth(double width);
    // The column follows the frame's width.
    virtual void setFrame(Rect const& frame);
    virtual void deselectAll();
    virtual bool hasFocus() const;
    // The theme's background colour, and the rows again for its text colours.
    virtual void _adjustBrightness();
    virtual void _setupValueChangedCallback();

    void __constructCommon(EntryList const& entries, int index);
    void __constructMac(Rect const& frame);
    x3b1d7e42CocoaListOutlineView* __outlineView() const;

    // Filled by the delegate.
    OutlineItemCache<x3b1d7e42CocoaEntryData> __itemCache;

private:
    ListView& operator=(ListView const&);
    void __setColumnWidth(double width);
    // The item of the row showing the entry at index; null when no row shows that entry there.
    x3b1d7e42CocoaEntryData* __rowItem(std::size_t index) const;
    // The target's callback: the value-changed base's valueChanged (bound through the list view's
    // own member, as a pointer to the base's member is not one to this class's).
    void __reportValueChanged() { valueChanged(); }

    x3b1d7e42CocoaListDelegate* __delegate;
};

}  // namespace plugin
}  // namespace nuv
