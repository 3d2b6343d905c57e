/*
 * Tests the shared x3b1d7e42CocoaHelpManager and its data objects. The fixture puts two buttons in
 * a key window and wires the first to a Target that counts press: actions. data() pairs a view
 * with tip text in an autoreleased data object, and shownText() reads back what NSHelpManager
 * shows. The tests check data equality, that only one tip shows at a time, that a click on the
 * tipped control is replayed as its action, and that hiding a shown tip posts a mouse-down and a
 * mouse-up far off screen.
 */
#include "framework/cocoa/x3b1d7e42CocoaHelpManager.h"
#include "framework/cocoa/x3b1d7e42CocoaHelpManagerData.h"
#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSButton.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSWindow.h"
#include "tests/dialogs/DialogsFixture.h"

namespace {

// Counts the actions it receives.
class Target : public NSObject {
public:
    static const char* className() { return "HelpTarget"; }
    int presses = 0;
    // Claiming press: lets the button deliver its action here; every other selector goes to
    // NSObject.
    bool respondsToSelector(SEL s) const override { return s == SEL("press:") || NSObject::respondsToSelector(s); }

protected:
    bool performSelectorImpl(SEL s, NSObject* arg, NSObject** result) override
    {
        if (s != SEL("press:"))
            return NSObject::performSelectorImpl(s, arg, result);
        ++presses;
        return true;
    }
};

class HelpManagerTest : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        window = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(NSMakeRect(0, 0, 200, 100), 1, 2, false);
        // Closing must not release the window, since TearDown releases it itself.
        window->setReleasedWhenClosed(false);
        window->makeKeyAndOrderFront(nullptr);
        button = static_cast<NSButton*>(alloc<NSButton>()->initWithFrame(NSMakeRect(10, 10, 80, 20)));
        window->contentView()->addSubview(button);
        // The content view keeps the button, so the fixture's pointer is only borrowed from here
        // on.
        button->release();
        other = static_cast<NSButton*>(alloc<NSButton>()->initWithFrame(NSMakeRect(100, 10, 80, 20)));
        window->contentView()->addSubview(other);
        other->release();
        target = static_cast<Target*>(alloc<Target>()->init());
        button->setTarget(target);
        button->setAction(SEL("press:"));
    }
    void TearDown() override
    {
        // The manager is one shared object, so a tip left up would carry into the next test.
        x3b1d7e42CocoaHelpManager::shared()->hide();
        window->release();
        target->release();
        DialogsTest::TearDown();
    }
    x3b1d7e42CocoaHelpManagerData* data(NSView* view, const char* text)
    {
        auto* d = static_cast<x3b1d7e42CocoaHelpManagerData*>(alloc<x3b1d7e42CocoaHelpManagerData>()->init()->autorelease());
        d->setWidget(view);
        d->setStr(NSString::stringWithUTF8String(text));
        return d;
    }
    std::string shownText()
    {
        NSAttributedString* s = NSHelpManager::sharedHelpManager()->shownContextHelp();
        // "(none)" tells the case of no tip apart from a tip whose text is empty.
        return s ? s->string()->UTF8String() : "(none)";
    }

    NSWindow* window = nullptr;
    NSButton* button = nullptr;
    NSButton* other = nullptr;
    Target* target = nullptr;
};

TEST_F(HelpManagerTest, DataObjectsAreEqualForTheSameViewAndEqualText)
{
    EXPECT_TRUE(data(button, "Tip")->isEqual(data(button, "Tip")));
    EXPECT_FALSE(data(button, "Tip")->isEqual(data(other, "Tip")));
    EXPECT_FALSE(data(button, "Tip")->isEqual(data(button, "Other")));
    EXPECT_FALSE(data(button, "Tip")->isEqual(button));
}

TEST_F(HelpManagerTest, ShowsOnceAndAClickOnTheControlIsReplayedAsItsAction)
{
    x3b1d7e42CocoaHelpManager* help = x3b1d7e42CocoaHelpManager::shared();
    EXPECT_EQ(help, x3b1d7e42CocoaHelpManager::shared());
    help->show(data(button, "Saves the file"));
    EXPECT_TRUE(help->visible());
    EXPECT_EQ("Saves the file", shownText());
    // A second tip while one is up changes nothing, even for another view.
    help->show(data(other, "Other"));
    EXPECT_EQ("Saves the file", shownText());
    // Showing installs one event monitor; it is gone again once the tip is hidden.
    EXPECT_EQ(1u, ak::monitorCount());

    // A click elsewhere closes the help window but leaves the tip state alone.
    ak::clickAt(window, ak::centreInWindow(other));
    ak::advanceClock(0.01);
    EXPECT_TRUE(help->visible());
    EXPECT_EQ(0, target->presses);

    // With the help state reset, a click on the tipped button runs its action once, hides the tip
    // and removes the monitor.
    NSHelpManager::sharedHelpManager()->reset();
    ak::clickAt(window, ak::centreInWindow(button));
    int before = target->presses;
    ak::advanceClock(0.01);
    EXPECT_EQ(before + 1, target->presses);
    EXPECT_FALSE(help->visible());
    EXPECT_EQ(0u, ak::monitorCount());
}

TEST_F(HelpManagerTest, HidingPostsAClickFarOffScreenOnlyWhenATipIsShown)
{
    x3b1d7e42CocoaHelpManager* help = x3b1d7e42CocoaHelpManager::shared();
    size_t posted = ak::postedEvents().size();
    help->hide();
    EXPECT_EQ(posted, ak::postedEvents().size());
    // An empty text still counts as a shown tip, so the hide below does post events.
    help->show(data(button, ""));
    EXPECT_EQ("", shownText());
    help->hide();
    EXPECT_FALSE(help->visible());
    EXPECT_EQ(0u, ak::monitorCount());
    std::vector<NSEvent*> events = ak::postedEvents();
    ASSERT_EQ(posted + 2, events.size());
    EXPECT_EQ(NSEventTypeLeftMouseDown, events[posted]->type());
    EXPECT_EQ(NSEventTypeLeftMouseUp, events[posted + 1]->type());
    // The mouse-down lands at x -1000000, outside any window.
    EXPECT_EQ(-1000000, events[posted]->locationInWindow().x);
}

}  // namespace
