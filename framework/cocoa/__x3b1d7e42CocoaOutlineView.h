#pragma once
// What the outline views of the list, column and tree views share: selecting an item (expanding
// its parents first when it has no row), painting the selected row themselves, and ending each
// click with the delegate's revert flag clear, so that an image click reverts only the selection
// change of its own click.
#include <vector>

#include "platform/appkit/NSOutlineView.h"

namespace nuv {
namespace plugin {
class Widget;
}  // namespace plugin
}  // namespace nuv

class __x3b1d7e42CocoaOutlineView : public NSOutlineView {
public:
    static const char* className() { return "__x3b1d7e42CocoaOutlineView"; }

    void setSelectedItem(NSObject* item);
    void expandParentsOfItem(NSObject* item);
    // Fills the selected row (light: hue 215/360, saturation 0.3, brightness 1, alpha 0.6; dark:
    // saturation 0.4, alpha 0.25; the theme read at each drawing), then draws it as usual.
    void drawRow_clipRect(NSInteger row, NSRect clipRect) override;
    void mouseDown(NSEvent* event) override;

    // The width of each column, in order; setting goes column by column as far as both reach.
    std::vector<double> __columnWidths() const;
    void __setColumnWidths(std::vector<double> const& widths);
    // Expands each shown row whose item __itemMarkedExpanded, reading the row count again at
    // every row (an expansion adds the children right below): every marked entry under marked
    // parents ends up expanded.
    void __expandMarkedRows();
    virtual bool __itemMarkedExpanded(NSObject*) const { return false; }

    // The implementation view the outline view shows, or null.
    virtual nuv::plugin::Widget* __ownerWidget() const { return nullptr; }
};
