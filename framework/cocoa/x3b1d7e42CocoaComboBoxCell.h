#pragma once
// Draws the combo box in the theme's field colours, with a one-point frame in the focus colour
// while it is edited; nothing without the plug-in.
#include "platform/appkit/NSComboBoxCell.h"

namespace nuv {
namespace plugin {
class ComboBox;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaComboBoxCell : public NSComboBoxCell {
public:
    static const char* className() { return "x3b1d7e42CocoaComboBoxCell"; }

    void setComboBoxWidget(nuv::plugin::ComboBox* box) { __cb = box; }
    NSRect titleRectForBounds(NSRect bounds) override;
    void drawWithFrame_inView(NSRect frame, NSView* view) override;
    void drawInteriorWithFrame_inView(NSRect frame, NSView* view) override;

private:
    nuv::plugin::ComboBox* __cb;
};
