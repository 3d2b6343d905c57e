#pragma once
// A content view with a one-point frame, for the borderless pop-up panels.
#include "framework/cocoa/x3b1d7e42CocoaView.h"

class x3b1d7e42CocoaViewBordered : public x3b1d7e42CocoaView {
public:
    static const char* className() { return "x3b1d7e42CocoaViewBordered"; }

    void drawRect(NSRect dirtyRect) override;
};
