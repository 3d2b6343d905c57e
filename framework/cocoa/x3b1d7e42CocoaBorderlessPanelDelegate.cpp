#include "framework/cocoa/x3b1d7e42CocoaBorderlessPanelDelegate.h"

#include "framework/Sources/controls/nuvpluginColorWell.h"
#include "framework/Sources/windows/nuvpluginBorderlessPanel.h"
#include "platform/system/SystemClock.h"

x3b1d7e42CocoaBorderlessPanelDelegate* x3b1d7e42CocoaBorderlessPanelDelegate::initWithBP(nuv::plugin::BorderlessPanel* bp)
{
    if (!NSObject::init())
        return nullptr;
    panel = bp;
    return this;
}

bool x3b1d7e42CocoaBorderlessPanelDelegate::windowShouldClose(NSObject*) { return true; }

void x3b1d7e42CocoaBorderlessPanelDelegate::windowDidBecomeKey(NSNotification*) {}

void x3b1d7e42CocoaBorderlessPanelDelegate::windowDidResignKey(NSNotification*)
{
    // The colour picker takes key status from the pop-up whose colour well opened it.
    if (!panel || nuv::plugin::ColorWell::colorPickerShowing())
        return;
    if (panel->keepOpen()) {
        panel->setKeepOpen(false);
        return;
    }
    // One reading: seconds and microseconds from two readings can be a second apart.
    double now = nuvsystem::wallClockNow();
    // Hiding may run callbacks (a copy's editing ends) that take either pop-up down.
    nuv::plugin::BorderlessPanel* p = panel;
    nuv::plugin::Liveness::Watch alive = p->__liveness().watch();
    p->setTimeHidden(now);
    p->hide();
    if (!alive.alive())
        return;
    if (nuv::plugin::BorderlessPanel* outer = p->dismissLater()) {
        outer->setTimeHidden(now);
        outer->hide();
        if (!alive.alive())
            return;
    }
    p->setDismissLater(nullptr);
}
