#include "framework/cocoa/x3b1d7e42CocoaFloatingDialogDelegate.h"

#include <memory>

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/windows/nuvpluginFloatingDialog.h"

namespace {

// A copy runs, so that a callback may replace itself or delete the dialog.
void runInContext(nuv::utils::Callback* callback)
{
    if (!callback)
        return;
    std::unique_ptr<nuv::utils::Callback> running(callback->clone());
    nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
    app->pushContext();
    running->execute();
    app->popContext();
}

}  // namespace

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
        runInContext(floater->focusCallback());
}

void x3b1d7e42CocoaFloatingDialogDelegate::windowDidResignKey(NSNotification*)
{
    if (floater)
        runInContext(floater->blurCallback());
}

bool x3b1d7e42CocoaFloatingDialogDelegate::windowShouldClose(NSObject*)
{
    if (floater)
        floater->__windowWillCloseMac();
    return true;
}
