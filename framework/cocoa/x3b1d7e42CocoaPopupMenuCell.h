#pragma once
// Draws the pop-up menu's title and bezel with a one-point frame in the theme's focus colour
// while the menu has the focus, else in its background colour; nothing without the plug-in.
#include "platform/appkit/NSPopUpButtonCell.h"

namespace nuv {
namespace plugin {
class PopupMenu;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaPopupMenuCell : public NSPopUpButtonCell {
public:
    static const char* className() { return "x3b1d7e42CocoaPopupMenuCell"; }

    void setPopupMenuWidget(nuv::plugin::PopupMenu* menu) { __pm = menu; }
    NSRect titleRectForBounds(NSRect bounds) override;
    NSRect drawTitle_withFrame_inView(NSAttributedString* title, NSRect frame, NSView* view) override;
    void drawBezelWithFrame_inView(NSRect frame, NSView* view) override;

private:
    nuv::plugin::PopupMenu* __pm;
};
