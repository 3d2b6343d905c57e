#pragma once
// The view of the framework's push button: swaps in the rollover picture while the mouse is over
// it, shows its tooltip through the help manager after the mouse rests for a second, and presses
// on Escape when it is the cancel button of a dialog.
#include "framework/cocoa/x3b1d7e42CocoaImageButton.h"

namespace nuv {
namespace plugin {
class Button;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaButton : public x3b1d7e42CocoaImageButton {
public:
    static const char* className() { return "x3b1d7e42CocoaButton"; }
    static Class cellClass();
    Class instanceCellClass() const override { return cellClass(); }

    NSView* initWithFrame(NSRect frame) override;
    void setButtonWidget(nuv::plugin::Button* button);
    nuv::plugin::Button* buttonWidget() const { return __button; }
    bool performKeyEquivalent(NSEvent* event) override;

private:
    nuv::plugin::Button* __button;
};
