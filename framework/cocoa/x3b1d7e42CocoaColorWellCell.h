#pragma once
// The colour well's cell: the colour (white with a red bar for none), a black frame, a white wash
// while disabled, and a focus frame in the theme.
#include "platform/appkit/NSButtonCell.h"

namespace nuv {
namespace plugin {
class ColorWell;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaColorWellCell : public NSButtonCell {
public:
    static const char* className() { return "x3b1d7e42CocoaColorWellCell"; }

    void setColorWellWidget(nuv::plugin::ColorWell* well) { __cw = well; }
    void drawWithFrame_inView(NSRect frame, NSView* view) override;

private:
    nuv::plugin::ColorWell* __cw = nullptr;
};
