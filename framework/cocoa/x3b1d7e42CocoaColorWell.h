#pragma once
// The view of the framework's colour well: a button whose cell draws the swatch; a press takes the
// keyboard focus after the button's own tracking (which opens the picker).
#include "platform/appkit/NSButton.h"

class x3b1d7e42CocoaColorWell : public NSButton {
public:
    static const char* className() { return "x3b1d7e42CocoaColorWell"; }
    static Class cellClass();
    Class instanceCellClass() const override { return cellClass(); }

    virtual bool hasFocus() const;
    void mouseDown(NSEvent* event) override;
};
