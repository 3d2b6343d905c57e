#pragma once
// The view of the framework's radio button. An image radio button swaps in its rollover picture
// (or shades its face) while the mouse is over it and shows its tooltip through the help manager
// after the mouse rests for a second.
#include "framework/cocoa/x3b1d7e42CocoaImageButton.h"

namespace nuv {
namespace plugin {
class RadioButton;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaRadioButton : public x3b1d7e42CocoaImageButton {
public:
    static const char* className() { return "x3b1d7e42CocoaRadioButton"; }
    static Class cellClass();
    Class instanceCellClass() const override { return cellClass(); }

    NSView* initWithFrame(NSRect frame) override;
    void setRadioButtonWidget(nuv::plugin::RadioButton* rb);
    nuv::plugin::RadioButton* radioButtonWidget() const { return __rb; }

private:
    nuv::plugin::RadioButton* __rb;
};
