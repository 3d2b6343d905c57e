#pragma once
// The public column control: a list whose rows are column entries, one text or picture per column
// under an optional header. The user picks one row; a changed choice runs the value-changed
// callback and a click on a cell's picture the image-click callback. Copies share one view; the
// handles keep their own copies of the entries, so the entries outlive the caller's handles.
// Entries without data are left out. The view has no text.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/lists/ColumnEntry.h"

namespace nuv {
namespace plugin {
class ColumnView;
}
namespace core {

class __PublicColumnEntryList;

class ColumnView : public Widget {
public:
    ColumnView();
    ColumnView(ColumnView const& other);
    // Unnamed columns without a header.
    ColumnView(Rect const& frame, uint16_t columnCount);
    // One column per name, under a header showing the names.
    ColumnView(Rect const& frame, std::vector<std::string> const& columnNames);
    // The last entry with the ID is selected, the first entry when none has it.
    ColumnView(Rect const& frame, uint16_t columnCount, std::vector<ColumnEntry> const& entries,
               std::string const& initialID);
    ColumnView(Rect const& frame, uint16_t columnCount, std::vector<ColumnEntry> const& entries, int initialIndex);
    ColumnView(Rect const& frame, std::vector<std::string> const& columnNames, std::vector<ColumnEntry> const& entries,
               std::string const& initialID);
    ColumnView(Rect const& frame, std::vector<std::string> const& columnNames, std::vector<ColumnEntry> const& entries,
               int initialIndex);
    virtual ~ColumnView();

    virtual ColumnView* clone() const;
    // A new, independent view with new entries of the same IDs, values and flags (no user data).
    virtual ColumnView* duplicate() const;
    // Always empty; setText changes nothing.
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    // Shows changed entries and selects the entry of the current ID again.
    virtual void update();
    virtual ColumnView& operator=(ColumnView const& other);
    virtual void deselectAll();
    // With no row selected, the index last asked for.
    virtual int currentIndex() const;
    virtual bool setCurrentIndex(int index);
    virtual std::string currentID() const;
    virtual bool setCurrentID(std::string const& entryID);
    // A new copy owned by the caller; null when none is selected.
    virtual ColumnEntry* currentEntry() const;
    virtual std::vector<ColumnEntry*> const* entries() const;
    virtual bool hasEntry(std::string const& entryID) const;
    // Keeps the column widths.
    virtual void setEntries(std::vector<ColumnEntry> const& entries);
    virtual void clearEntries();
    virtual bool hasHeader() const;
    virtual uint16_t columnCount() const;
    // Empty for a view made from a column count.
    virtual std::vector<std::string> columnNames() const;
    virtual std::vector<double> columnWidths() const;
    // Column by column, as far as both lists reach.
    virtual void setColumnWidths(std::vector<double> const& widths);
    virtual bool columnWidthsLocked() const;
    virtual void setColumnWidthsLocked(bool locked);
    // As a user's choice: the window becomes key, the view first responder, the callback runs.
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(Callback const& callback);
    virtual Callback* imageClickCallback() const;
    virtual void setImageClickCallback(Callback const& callback);
    // Inside the image-click callback only: a new copy of the clicked entry (the caller's), and
    // the clicked column; null and -1 elsewhere.
    virtual ColumnEntry* clickedEntry() const;
    virtual int clickedColumnIndex() const;

    static void __registerHandleMaker();

private:
    nuv::plugin::ColumnView* __view() const;
    __PublicColumnEntryList* __copies() const;
    void __register(nuv::plugin::ColumnView* impl, std::vector<ColumnEntry> const& entries);
    // The stored copies go when this is the last handle.
    void __letGo();
};

}  // namespace core
}  // namespace nuv
