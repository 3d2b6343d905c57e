/*
 * Lets the borderless pop-up window become both key and main.
 */
#include "framework/cocoa/x3b1d7e42CocoaBorderlessPanel.h"

bool x3b1d7e42CocoaBorderlessPanel::canBecomeKeyWindow() const { return true; }

bool x3b1d7e42CocoaBorderlessPanel::canBecomeMainWindow() const { return true; }
