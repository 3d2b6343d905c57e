#pragma once
// The view of the framework's slider: acts on the first click in an inactive window, takes the
// keyboard focus when pressed, and draws nothing while the plug-in is not there.
#include "platform/appkit/NSSlider.h"

namespace nuv {
namespace plugin {
class Slider;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaSlider : public NSSlider {
public:
    static const char* className() { return "x3b1d7e42CocoaSlider"; }
    static Class cellClass();
    Class instanceCellClass() const override { return cellClass(); }

    void setSliderWidget(nuv::plugin::Slider* slider) { __slider = slider; }
    nuv::plugin::Slider* sliderWidget() const { return __slider; }
    // Whether a press is being tracked.
    bool mouseIsDown() const { return __mouseDown; }
    bool acceptsFirstMouse(NSEvent* event) override;
    virtual bool hasFocus() const;
    void drawRect(NSRect dirtyRect) override;
    void mouseDown(NSEvent* event) override;
    void mouseUp(NSEvent* event) override;
    bool resignFirstResponder() override;

private:
    nuv::plugin::Slider* __slider = nullptr;
    bool __mouseDown = false;
};
