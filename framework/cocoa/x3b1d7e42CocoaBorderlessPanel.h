#pragma once
// The window of a borderless pop-up panel. Borderless windows refuse key and main status unless
// their class says otherwise; the pop-up must take the keyboard and hide when it loses it.
#include "platform/appkit/NSWindow.h"

class x3b1d7e42CocoaBorderlessPanel : public NSWindow {
public:
    static const char* className() { return "x3b1d7e42CocoaBorderlessPanel"; }

    bool canBecomeKeyWindow() const override;
    bool canBecomeMainWindow() const override;
};
