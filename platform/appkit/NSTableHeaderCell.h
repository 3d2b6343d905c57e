#pragma once
// The cell that draws a column's title in the header row.
#include "platform/appkit/NSTextFieldCell.h"

class NSTableHeaderCell : public NSTextFieldCell {
public:
    static const char* className() { return "NSTableHeaderCell"; }

protected:
    NSCell* __allocForCopy() const override { return alloc<NSTableHeaderCell>(); }
};
