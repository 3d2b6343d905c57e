/*
 * An application delegate whose handlers all do nothing, with a global pointer that starts out
 * null.
 */
#include "framework/cocoa/x3b1d7e42CocoaAppDelegate.h"

#include "platform/appkit/NSNotificationCenter.h"

namespace nuv {
namespace plugin {
x3b1d7e42CocoaAppDelegate* __appDelegate = nullptr;
}
}  // namespace nuv

NSObject* x3b1d7e42CocoaAppDelegate::init()
{
    // Only the default centre is fetched here; nothing is registered with it.
    NSObject* self = NSObject::init();
    if (self)
        NSNotificationCenter::defaultCenter();
    return self;
}

x3b1d7e42CocoaAppDelegate::~x3b1d7e42CocoaAppDelegate()
{
    // The object leaves the default notification centre before it goes, so no notification reaches
    // a destroyed object.
    if (NSNotificationCenter* center = NSNotificationCenter::defaultCenter())
        center->removeObserver(this);
}

// Each handler receives its notification and ignores it.
void x3b1d7e42CocoaAppDelegate::appWillBecomeActive(NSObject*) {}
void x3b1d7e42CocoaAppDelegate::appDidBecomeActive(NSObject*) {}
void x3b1d7e42CocoaAppDelegate::appWillHide(NSObject*) {}
void x3b1d7e42CocoaAppDelegate::appDidHide(NSObject*) {}
void x3b1d7e42CocoaAppDelegate::appWillFinishLaunching(NSObject*) {}
void x3b1d7e42CocoaAppDelegate::appDidFinishLaunching(NSObject*) {}
void x3b1d7e42CocoaAppDelegate::appWillResignActive(NSObject*) {}
void x3b1d7e42CocoaAppDelegate::appDidResignActive(NSObject*) {}
void x3b1d7e42CocoaAppDelegate::appWillUnhide(NSObject*) {}
void x3b1d7e42CocoaAppDelegate::appDidUnhide(NSObject*) {}
void x3b1d7e42CocoaAppDelegate::appWillUpdate(NSObject*) {}
void x3b1d7e42CocoaAppDelegate::appDidUpdate(NSObject*) {}
void x3b1d7e42CocoaAppDelegate::appWillTerminate(NSObject*) {}
void x3b1d7e42CocoaAppDelegate::menuWillSendAction(NSObject*) {}
