/*
 * Forwards a floating dialog window's key and close events to the dialog. Focus and blur callbacks
 * run through the dialog's __liveness() runner. A close runs __windowWillCloseMac and is never
 * vetoed. With a null floater each event does nothing, and windowShouldClose still returns true.
 */
#include "framework/cocoa/x3b1d7e42CocoaFloatingDialogDelegate.h"

#include "framework/Sources/windows/nuvpluginFloatingDialog.h"

x3b1d7e42CocoaFloatingDialogDelegate* x3b1d7e42CocoaFloatingDialogDelegate::initWithFD(nuv::plugin::FloatingDialog* fd)
{
    if (!NSObject::init())
        return nullptr;
    floater = fd;
    return this;
}

void x3b1d7e42CocoaFloatingDialogDelegate::windowDidBecomeKey(NSNotification*)
{
    if (floater)
        floater->__liveness().run(floater->focusCallback());
}

void x3b1d7e42CocoaFloatingDialogDelegate::windowDidResignKey(NSNotification*)
{
    if (floater)
        floater->__liveness().run(floater->blurCallback());
}

bool x3b1d7e42CocoaFloatingDialogDelegate::windowShouldClose(NSObject*)
{
    if (floater)
        floater->__windowWillCloseMac();
    return true;
}
