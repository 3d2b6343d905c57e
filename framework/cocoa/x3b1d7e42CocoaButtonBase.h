#pragma once
// The NSButton under the framework's button, checkbox and radio button views: a clicked button
// takes the keyboard focus, and nothing is drawn while the plug-in is not there.
#include "platform/appkit/NSButton.h"

class x3b1d7e42CocoaButtonBase : public NSButton {
public:
    static const char* className() { return "x3b1d7e42CocoaButtonBase"; }

    virtual bool hasFocus() const;
    void mouseDown(NSEvent* event) override;
    void drawRect(NSRect dirtyRect) override;
};
