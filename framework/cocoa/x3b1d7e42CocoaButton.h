#pragma once
// The view of the framework's push button: swaps in the rollover picture while the mouse is over
// it, shows its tooltip through the help manager after the mouse rests for a second, and presses
// on Escape when it is the cancel button of a dialog.
#include "framework/cocoa/x3b1d7e42CocoaButtonBase.h"

namespace nuv {
namespace plugin {
class Button;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaButton : public x3b1d7e42CocoaButtonBase {
public:
    static const char* className() { return "x3b1d7e42CocoaButton"; }
    static Class cellClass();
    Class instanceCellClass() const override { return cellClass(); }

    NSView* initWithFrame(NSRect frame) override;
    void setButtonWidget(nuv::plugin::Button* button);
    nuv::plugin::Button* buttonWidget() const { return __button; }
    bool mouseOver() const;
    void setMouseOver(bool mouseOver);
    void mouseEntered(NSEvent* event) override;
    void mouseExited(NSEvent* event) override;
    void mouseMoved(NSEvent* event) override;
    bool performKeyEquivalent(NSEvent* event) override;

private:
    // Shows the picture of the id at scale 1; false when it does not load.
    bool showImage(short id);
    NSObject* helpData() const;

    nuv::plugin::Button* __button;
    bool __mouseOver;
};
