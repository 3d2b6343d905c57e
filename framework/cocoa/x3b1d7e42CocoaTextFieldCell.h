#pragma once
// The text field's cell: a theme background, a one-point border, the text in the middle in the
// theme's text colour, and a one-point ring in the focus colour while the field has the focus.
#include "platform/appkit/NSTextFieldCell.h"

namespace nuv {
namespace plugin {
class TextField;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaTextFieldCell : public NSTextFieldCell {
public:
    static const char* className() { return "x3b1d7e42CocoaTextFieldCell"; }

    NSCell* initTextCell(NSString* string) override;
    void setTextFieldWidget(nuv::plugin::TextField* field) { __tf = field; }
    void drawWithFrame_inView(NSRect frame, NSView* view) override;
    void drawInteriorWithFrame_inView(NSRect frame, NSView* view) override;
    NSRect titleRectForBounds(NSRect bounds) override;

private:
    nuv::plugin::TextField* __tf;
};
