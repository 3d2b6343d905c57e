#pragma once
// The framework's application delegate: a fixed place for handling the application's activation,
// hiding, launching, updating and termination and menu actions. Every handler is empty and the
// object registers for nothing.
#include "platform/appkit/NSObject.h"

class x3b1d7e42CocoaAppDelegate : public NSObject {
public:
    static const char* className() { return "x3b1d7e42CocoaAppDelegate"; }

    NSObject* init() override;

    void appWillBecomeActive(NSObject* notification);
    void appDidBecomeActive(NSObject* notification);
    void appWillHide(NSObject* notification);
    void appDidHide(NSObject* notification);
    void appWillFinishLaunching(NSObject* notification);
    void appDidFinishLaunching(NSObject* notification);
    void appWillResignActive(NSObject* notification);
    void appDidResignActive(NSObject* notification);
    void appWillUnhide(NSObject* notification);
    void appDidUnhide(NSObject* notification);
    void appWillUpdate(NSObject* notification);
    void appDidUpdate(NSObject* notification);
    void appWillTerminate(NSObject* notification);
    void menuWillSendAction(NSObject* notification);

protected:
    // dealloc: leaves the notification centre first.
    ~x3b1d7e42CocoaAppDelegate() override;
};

namespace nuv {
namespace plugin {
// The one delegate, made at the end of start-up and released at shut-down.
extern x3b1d7e42CocoaAppDelegate* __appDelegate;
}  // namespace plugin
}  // namespace nuv
