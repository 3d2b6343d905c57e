#pragma once
// The content view of the framework's windows: top-left coordinates, takes the first responder
// and the first mouse, brings its window to the front on a click, and paints itself in the host
// theme's background colour.
#include "platform/appkit/NSView.h"

class x3b1d7e42CocoaView : public NSView {
public:
    static const char* className() { return "x3b1d7e42CocoaView"; }

    bool isFlipped() const override;
    bool acceptsFirstResponder() override;
    bool acceptsFirstMouse(NSEvent* event) override;
    void mouseDown(NSEvent* event) override;
    void drawRect(NSRect dirtyRect) override;
};
