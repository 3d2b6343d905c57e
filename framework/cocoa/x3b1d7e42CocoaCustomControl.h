#pragma once
// The view of the framework's custom widget: flipped, acts on the first click in an inactive
// window, hands the mouse to the widget and has it paint in drawRect. It has no cell; nothing is
// drawn while the plug-in is not there.
#include "platform/appkit/NSControl.h"

namespace nuv {
namespace plugin {
class CustomWidget;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaCustomControl : public NSControl {
public:
    static const char* className() { return "x3b1d7e42CocoaCustomControl"; }
    static Class cellClass() { return nullptr; }
    Class instanceCellClass() const override { return cellClass(); }

    void setCustomWidget(nuv::plugin::CustomWidget* widget) { __cw = widget; }
    nuv::plugin::CustomWidget* customWidget() const { return __cw; }
    bool isFlipped() const override { return true; }
    bool acceptsFirstMouse(NSEvent* event) override;
    virtual bool hasFocus() const;
    void drawRect(NSRect dirtyRect) override;
    void mouseEntered(NSEvent* event) override;
    void mouseExited(NSEvent* event) override;
    void mouseDown(NSEvent* event) override;
    void rightMouseDown(NSEvent* event) override;
    void mouseDragged(NSEvent* event) override;
    void rightMouseDragged(NSEvent* event) override;
    void mouseMoved(NSEvent* event) override;
    void mouseUp(NSEvent* event) override;
    void rightMouseUp(NSEvent* event) override;

private:
    void down(NSEvent* event);
    void dragged(NSEvent* event);
    void up(NSEvent* event);

    nuv::plugin::CustomWidget* __cw = nullptr;
};
