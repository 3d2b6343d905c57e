#pragma once
#include "platform/appkit/NSWindow.h"

namespace paneltest {

// A titled window that takes key status, as a click elsewhere or a dialog opened by a callback does.
class Elsewhere {
public:
    Elsewhere()
        : _w(alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(
              NSMakeRect(500, 500, 100, 100), NSWindowStyleMaskTitled, NSBackingStoreBuffered, false))
    {
    }
    ~Elsewhere()
    {
        _w->setReleasedWhenClosed(true);
        _w->close();
    }
    Elsewhere(Elsewhere const&) = delete;
    Elsewhere& operator=(Elsewhere const&) = delete;
    void takeKey() { _w->makeKeyAndOrderFront(nullptr); }

private:
    NSWindow* _w;
};

}  // namespace paneltest
