/*
 * Checks the platform objects behind events, the application's current event, screens, the general
 * pasteboard, keyboard input sources and Carbon event state. Several of these are process-wide
 * settings. The fixture's TearDown puts the screen frames, pasteboard availability and contents,
 * and the current input source back to fixed values after each test, before the base teardown
 * runs. Carbon modifier and button state are not reset there, so the test that sets them zeroes
 * them itself.
 */
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSPasteboard.h"
#include "platform/appkit/NSScreen.h"
#include "platform/system/CarbonEvents.h"
#include "platform/system/TextInputSources.h"
#include "tests/appkit/AppKitFixture.h"

namespace {

class PlatformObjects : public AppKitFixture {
protected:
    void TearDown() override
    {
        NSScreen::setScreenFrames({NSMakeRect(0, 0, 1920, 1080)});
        NSPasteboard::setGeneralPasteboardAvailable(true);
        NSPasteboard::generalPasteboard()->clearContents();
        nuvsys::setCurrentKeyboardInputSource("com.apple.keylayout.US");
        AppKitFixture::TearDown();
    }
};

TEST_F(PlatformObjects, EventCopyIsAnEqualEventOwnedByTheCaller)
{
    NSEvent* e = NSEvent::keyEventWithType_location_modifierFlags_timestamp_windowNumber_context_characters_charactersIgnoringModifiers_isARepeat_keyCode(
        NSEventTypeKeyDown, NSMakePoint(3, 4), NSEventModifierFlagShift, 12.5, 7, nullptr, str("A"), str("a"), false, 0);
    // The copy is a distinct event with the same type, location, flags, characters and window
    // number. Its retain count of 1 belongs to the caller, which is why it is released at the end.
    NSEvent* c = e->copy();
    EXPECT_NE(e, c);
    EXPECT_EQ(1u, c->retainCount());
    EXPECT_EQ(NSEventTypeKeyDown, c->type());
    EXPECT_TRUE(NSEqualPoints(NSMakePoint(3, 4), c->locationInWindow()));
    EXPECT_EQ(NSEventModifierFlagShift, c->modifierFlags());
    EXPECT_STREQ("A", c->characters()->UTF8String());
    EXPECT_EQ(7, c->windowNumber());
    c->release();
}

TEST_F(PlatformObjects, DeliveredEventStaysCurrentUntilTheNext)
{
    NSApplication* app = NSApplication::sharedApplication();
    EXPECT_EQ(nullptr, app->currentEvent());
    NSEvent* e = NSEvent::mouseEventWithType_location_modifierFlags_timestamp_windowNumber_context_eventNumber_clickCount_pressure(
        NSEventTypeLeftMouseDown, NSMakePoint(1, 2), 0, 0, 0, nullptr, 1, 1, 1);
    // Posting only queues the event. It becomes current once a pass delivers it, and that delivery
    // also leaves the application active.
    app->postEvent_atStart(e, false);
    EXPECT_EQ(nullptr, app->currentEvent());
    app->runPasses(1);
    EXPECT_EQ(e, app->currentEvent());
    EXPECT_TRUE(app->isActive());
    app->deactivate();
    EXPECT_FALSE(app->isActive());
}

TEST_F(PlatformObjects, MainScreenSitsAtTheOrigin)
{
    // The first frame is the main screen, and every frame is shifted by its origin. (100,50)
    // becomes (0,0), and the second frame's (2660,50) becomes (2560,0). With no frames there is no
    // main screen.
    NSScreen::setScreenFrames({NSMakeRect(100, 50, 2560, 1440), NSMakeRect(2660, 50, 1280, 1024)});
    EXPECT_TRUE(NSEqualRects(NSMakeRect(0, 0, 2560, 1440), NSScreen::mainScreen()->frame()));
    NSArray* screens = NSScreen::screens();
    ASSERT_EQ(2u, screens->count());
    EXPECT_EQ(NSScreen::mainScreen(), screens->objectAtIndex(0));
    EXPECT_TRUE(NSEqualRects(NSMakeRect(2560, 0, 1280, 1024), static_cast<NSScreen*>(screens->objectAtIndex(1))->frame()));
    NSScreen::setScreenFrames({});
    EXPECT_EQ(nullptr, NSScreen::mainScreen());
}

TEST_F(PlatformObjects, PasteboardKeepsStringsInOrderAndRefusesOtherObjects)
{
    NSPasteboard* pb = NSPasteboard::generalPasteboard();
    // clearContents returns the change count it leaves behind. The write of two strings adds one,
    // and the refused write, which holds an array beside a string, adds nothing, so the result is
    // count + 1.
    NSInteger count = pb->clearContents();
    EXPECT_TRUE(pb->writeObjects(NSArray::arrayWithObjects({str("a"), str("b")})));
    EXPECT_FALSE(pb->writeObjects(NSArray::arrayWithObjects({str("c"), NSArray::array()})));
    EXPECT_EQ(count + 1, pb->changeCount());
    NSArray* read = pb->readObjectsForClasses_options({classOf<NSString>()}, nullptr);
    ASSERT_EQ(2u, read->count());
    EXPECT_STREQ("b", static_cast<NSString*>(read->objectAtIndex(1))->UTF8String());
    // Asking for a class that nothing was written as yields an empty array, while an empty class
    // list yields null.
    EXPECT_EQ(0u, pb->readObjectsForClasses_options({classOf<NSArray>()}, nullptr)->count());
    EXPECT_EQ(nullptr, pb->readObjectsForClasses_options({}, nullptr));
    // An unavailable pasteboard makes generalPasteboard return null until TearDown restores it.
    NSPasteboard::setGeneralPasteboardAvailable(false);
    EXPECT_EQ(nullptr, NSPasteboard::generalPasteboard());
}

TEST_F(PlatformObjects, CurrentInputSourceAndItsId)
{
    nuvsys::setCurrentKeyboardInputSource("com.apple.keylayout.Welsh");
    TISInputSourceRef s = TISCopyCurrentKeyboardInputSource();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(TISInputSourceGetTypeID(), CFGetTypeID(s));
    CFStringRef id = static_cast<CFStringRef>(TISGetInputSourceProperty(s, kTISPropertyInputSourceID));
    ASSERT_NE(nullptr, id);
    EXPECT_EQ(CFStringGetTypeID(), CFGetTypeID(id));
    EXPECT_STREQ("com.apple.keylayout.Welsh", nuvBridgeToNSString(id)->UTF8String());
    // CFRelease balances the Copy call.
    CFRelease(s);

    // An empty id still yields a source, only without an ID property, while a null id yields no
    // source at all.
    nuvsys::setCurrentKeyboardInputSource("");
    s = TISCopyCurrentKeyboardInputSource();
    EXPECT_EQ(nullptr, TISGetInputSourceProperty(s, kTISPropertyInputSourceID));
    CFRelease(s);
    nuvsys::setCurrentKeyboardInputSource(nullptr);
    EXPECT_EQ(nullptr, TISCopyCurrentKeyboardInputSource());
}

TEST_F(PlatformObjects, CarbonModifierAndButtonStateAreSettable)
{
    nuvsys::setCurrentEventKeyModifiers(shiftKey | cmdKey);
    nuvsys::setCurrentEventButtonState(5);
    // The Carbon masks shiftKey | cmdKey read back as 0x0300, and the button state reads back as
    // written.
    EXPECT_EQ(UInt32(0x0300), GetCurrentEventKeyModifiers());
    EXPECT_EQ(5u, GetCurrentEventButtonState());
    nuvsys::setCurrentEventKeyModifiers(0);
    nuvsys::setCurrentEventButtonState(0);
}

}  // namespace
