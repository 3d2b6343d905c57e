#pragma once
// The row of column titles over a table view, 17 points high. Its enclosing scroll view places it
// above the rows. Pressing on the right edge of a column (3 points either side) and dragging
// resizes that column while the table allows column resizing.
#include "platform/appkit/NSView.h"

class NSTableView;

class NSTableHeaderView : public NSView {
public:
    static const char* className() { return "NSTableHeaderView"; }
    static constexpr CGFloat kHeight = 17;

    NSView* initWithFrame(NSRect frame) override;

    // Not retained; the table clears it when it goes.
    NSTableView* tableView() const { return _tableView; }
    void setTableView(NSTableView* tableView) { _tableView = tableView; }
    NSRect headerRectOfColumn(NSInteger column) const;
    // The column whose right edge is within reach of the point, or -1.
    NSInteger columnEdgeAtPoint(NSPoint point) const;

    bool isFlipped() const override { return true; }
    void drawRect(NSRect dirtyRect) override;
    void mouseDown(NSEvent* event) override;

private:
    NSTableView* _tableView;
};
