#pragma once
// The push button's cell: draws bezel, title and picture in the host theme's colours (a double
// border marks the default button, a ring in the focus colour the focused one).
#include "platform/appkit/NSButtonCell.h"

namespace nuv {
namespace plugin {
class Button;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaButtonCell : public NSButtonCell {
public:
    static const char* className() { return "x3b1d7e42CocoaButtonCell"; }

    NSCell* initTextCell(NSString* string) override;
    NSCell* initImageCell(NSImage* image) override;
    void setButtonWidget(nuv::plugin::Button* button);
    bool isBordered() const override { return true; }
    void drawBezelWithFrame_inView(NSRect frame, NSView* view) override;
    NSRect drawTitle_withFrame_inView(NSAttributedString* title, NSRect frame, NSView* view) override;
    void drawImage_withFrame_inView(NSImage* image, NSRect frame, NSView* view) override;

private:
    // The fill behind bezel, title and picture: the theme background lightened.
    NSColor* fillColor(NSView* view) const;

    nuv::plugin::Button* __b;
    bool __image;
};
