#pragma once
// The radio button's cell: a text radio button's mark is a picture chosen by state and theme and
// its title is drawn in the theme's text colour; an image radio button draws its picture on a
// face shaded by state and hover, washed out while disabled.
#include "platform/appkit/NSButtonCell.h"

namespace nuv {
namespace plugin {
class RadioButton;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaRadioButtonCell : public NSButtonCell {
public:
    static const char* className() { return "x3b1d7e42CocoaRadioButtonCell"; }

    void setRadioButtonWidget(nuv::plugin::RadioButton* rb) { __rb = rb; }
    // The mark at the left (or the picture), then the title.
    void drawInteriorWithFrame_inView(NSRect frame, NSView* view) override;
    void drawBezelWithFrame_inView(NSRect frame, NSView* view) override;
    NSRect drawTitle_withFrame_inView(NSAttributedString* title, NSRect frame, NSView* view) override;
    void drawImage_withFrame_inView(NSImage* image, NSRect frame, NSView* view) override;

    // The picture id of the mark for a state and theme.
    static short markImageID(NSControlStateValue state, bool dark);

private:
    bool hasImage() const;

    nuv::plugin::RadioButton* __rb = nullptr;
};
