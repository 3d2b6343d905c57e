#pragma once
// The view of the framework's radio button. An image radio button swaps in its rollover picture
// (or shades its face) while the mouse is over it and shows its tooltip through the help manager
// after the mouse rests for a second.
#include "framework/cocoa/x3b1d7e42CocoaButtonBase.h"

namespace nuv {
namespace plugin {
class RadioButton;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaRadioButton : public x3b1d7e42CocoaButtonBase {
public:
    static const char* className() { return "x3b1d7e42CocoaRadioButton"; }
    static Class cellClass();
    Class instanceCellClass() const override { return cellClass(); }

    NSView* initWithFrame(NSRect frame) override;
    void setRadioButtonWidget(nuv::plugin::RadioButton* rb) { __rb = rb; }
    nuv::plugin::RadioButton* radioButtonWidget() const { return __rb; }
    bool mouseOver() const { return __mouseOver; }
    void setMouseOver(bool mouseOver) { __mouseOver = mouseOver; }
    void mouseEntered(NSEvent* event) override;
    void mouseExited(NSEvent* event) override;
    void mouseMoved(NSEvent* event) override;

private:
    // Shows the picture of the id at scale 1; false when it does not load.
    bool showImage(short id);
    NSObject* helpData() const;

    nuv::plugin::RadioButton* __rb;
    bool __mouseOver;
};
