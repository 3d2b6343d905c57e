#pragma once
// The view of the framework's box and divider: draws the etched outline (or line) and the title
// itself in the host theme's colours, with the font of the window it is in.
#include "platform/appkit/NSBox.h"

namespace nuv {
namespace plugin {
class Box;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaBox : public NSBox {
public:
    static const char* className() { return "x3b1d7e42CocoaBox"; }

    void setBoxWidget(nuv::plugin::Box* box) { __box = box; }
    nuv::plugin::Box* boxWidget() const { return __box; }
    void drawRect(NSRect dirtyRect) override;

private:
    nuv::plugin::Box* __box = nullptr;
};
