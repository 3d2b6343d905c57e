#pragma once
// The view of the framework's stepper: flipped, draws its two halves and triangles in the host
// theme's button colours (the hover colours while the mouse is over it) and hands presses to the
// stepper. It has no cell; nothing is drawn while the plug-in is not there.
#include "platform/appkit/NSControl.h"

namespace nuv {
namespace plugin {
class Stepper;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaStepper : public NSControl {
public:
    static const char* className() { return "x3b1d7e42CocoaStepper"; }
    static Class cellClass() { return nullptr; }
    Class instanceCellClass() const override { return cellClass(); }

    NSView* initWithFrame(NSRect frame) override;
    void setStepperWidget(nuv::plugin::Stepper* stepper) { __s = stepper; }
    nuv::plugin::Stepper* stepperWidget() const { return __s; }
    bool isFlipped() const override { return true; }
    bool acceptsFirstMouse(NSEvent* event) override;
    virtual bool hasFocus() const;
    void drawRect(NSRect dirtyRect) override;
    void mouseEntered(NSEvent* event) override;
    void mouseExited(NSEvent* event) override;
    void mouseDown(NSEvent* event) override;
    void rightMouseDown(NSEvent* event) override;
    void mouseUp(NSEvent* event) override;
    void rightMouseUp(NSEvent* event) override;

private:
    void down(NSEvent* event);
    void up(NSEvent* event);

    nuv::plugin::Stepper* __s = nullptr;
};
