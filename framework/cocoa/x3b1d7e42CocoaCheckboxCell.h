#pragma once
// The checkbox's cell: the box is a picture chosen by state and theme, the title is drawn in the
// host theme's text colour; AppKit's own box is never drawn.
#include "platform/appkit/NSButtonCell.h"

namespace nuv {
namespace plugin {
class Checkbox;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaCheckboxCell : public NSButtonCell {
public:
    static const char* className() { return "x3b1d7e42CocoaCheckboxCell"; }

    void setCheckboxWidget(nuv::plugin::Checkbox* checkbox) { __cb = checkbox; }
    // The box picture in the square at the left, then the title.
    void drawInteriorWithFrame_inView(NSRect frame, NSView* view) override;
    NSRect drawTitle_withFrame_inView(NSAttributedString* title, NSRect frame, NSView* view) override;
    void drawImage_withFrame_inView(NSImage* image, NSRect frame, NSView* view) override;

    // The picture id of the box for a state and theme.
    static short boxImageID(NSControlStateValue state, bool dark);

private:
    nuv::plugin::Checkbox* __cb = nullptr;
};
