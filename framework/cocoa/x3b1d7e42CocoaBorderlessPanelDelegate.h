#pragma once
// The window delegate of a borderless pop-up panel: losing key status hides the pop-up (and the
// pop-up it lies in), unless the colour picker runs or the pop-up was asked to stay open once.
#include "platform/appkit/NSObject.h"
#include "platform/appkit/NSWindowDelegate.h"

namespace nuv {
namespace plugin {
class BorderlessPanel;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaBorderlessPanelDelegate : public NSObject, public NSWindowDelegate {
public:
    static const char* className() { return "x3b1d7e42CocoaBorderlessPanelDelegate"; }

    x3b1d7e42CocoaBorderlessPanelDelegate* initWithBP(nuv::plugin::BorderlessPanel* bp);
    bool windowShouldClose(NSObject* sender) override;
    void windowDidBecomeKey(NSNotification* notification) override;
    void windowDidResignKey(NSNotification* notification) override;

    nuv::plugin::BorderlessPanel* panel;  // not retained
};
