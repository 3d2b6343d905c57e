/*
 * Checks the app delegate's lifetime: releasing it undoes each notification-centre observation it
 * holds, and the menus host's launch makes a single delegate that quitting releases and clears
 * again.
 */
#include "framework/cocoa/x3b1d7e42CocoaAppDelegate.h"
#include "platform/appkit/NSNotificationCenter.h"
#include "platform/appkit/NSString.h"
#include "tests/menus/MenusFixture.h"

TEST(AppDelegate, ReleasingItLeavesNoObserverEntry)
{
    auto* delegate = static_cast<x3b1d7e42CocoaAppDelegate*>(alloc<x3b1d7e42CocoaAppDelegate>()->init());
    ASSERT_NE(nullptr, delegate);
    NSNotificationCenter* center = NSNotificationCenter::defaultCenter();
    EXPECT_EQ(0u, center->observationCount(delegate));
    // Were something to connect a handler, the delegate's end would still undo it.
    center->addObserver_selector_name_object(delegate, SEL("appWillTerminate:"), nullptr, nullptr);
    EXPECT_EQ(1u, center->observationCount(delegate));
    delegate->release();
    EXPECT_EQ(0u, center->observationCount(delegate));
}

TEST_F(MenusTest, StartUpMakesTheDelegateAndShutDownReleasesIt)
{
    EXPECT_EQ(nullptr, nuv::plugin::__appDelegate);
    launch();
    ASSERT_NE(nullptr, nuv::plugin::__appDelegate);
    // The global holds the only reference, so the one release at quit ends the delegate.
    EXPECT_EQ(1u, nuv::plugin::__appDelegate->retainCount());
    host.quit();
    EXPECT_EQ(nullptr, nuv::plugin::__appDelegate);
}
