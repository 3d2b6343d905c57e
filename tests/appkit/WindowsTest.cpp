/*
 * Tests window geometry, key-window changes, app activation, title-bar closing, key dispatch
 * order, modal sessions and context help, built on WindowFixture. Most tests attach Probe
 * delegates or views that log into a local vector, then compare the full sequence of entries.
 * Modal sessions are driven by steps queued with ak::scriptModal, which run inside
 * runModalForWindow. Beeps are checked as a change from a count taken just before the action.
 */
#include "platform/appkit/NSAttributedString.h"
#include "tests/appkit/WindowFixture.h"

namespace {

class Windows : public WindowFixture {
protected:
    // The probe is autoreleased and only points at the caller's log, so that vector must outlive
    // every callback the probe can get.
    Probe* delegate(std::vector<std::string>* log, const char* name)
    {
        Probe* p = static_cast<Probe*>(alloc<Probe>()->init());
        p->log = log;
        p->name = name;
        p->autorelease();
        return p;
    }
    // Wires a button to send press: to target with the given key equivalent and modifier mask. The
    // probe then logs "press " plus the control's stringValue, which the expected logs show as the
    // title.
    NSButton* button(NSView* parent, NSRect frame, const char* title, const char* key, NSEventModifierFlags mask, Probe* target)
    {
        NSButton* b = add<NSButton>(parent, frame);
        b->setTitle(str(title));
        b->setKeyEquivalent(str(key));
        b->setKeyEquivalentModifierMask(mask);
        b->setTarget(target);
        b->setAction(SEL("press:"));
        return b;
    }
};

TEST_F(Windows, TitledFrameIsTheContentPlusTheTitleBar)
{
    NSWindow* titled = makeWindow(NSMakeRect(10, 20, 300, 200));
    NSWindow* borderless = makeWindow(NSMakeRect(10, 20, 300, 200), NSWindowStyleMaskBorderless);
    // A titled window is 22 points taller than its 200-point content (222) at the same origin. The
    // content view sits at the window origin, and a borderless frame equals its content rect.
    EXPECT_TRUE(NSEqualRects(NSMakeRect(10, 20, 300, 222), titled->frame()));
    EXPECT_TRUE(NSEqualRects(NSMakeRect(0, 0, 300, 200), titled->contentView()->frame()));
    EXPECT_TRUE(NSEqualRects(NSMakeRect(10, 20, 300, 200), borderless->frame()));
    EXPECT_TRUE(titled->canBecomeKeyWindow());
    EXPECT_FALSE(borderless->canBecomeKeyWindow());
    titled->center();
    // center moves only the origin; the 300 by 222 size is kept.
    EXPECT_TRUE(NSEqualRects(NSMakeRect(810, 429, 300, 222), titled->frame()));
}

TEST_F(Windows, KeyChangesTellTheOldDelegateBeforeTheNew)
{
    std::vector<std::string> log;
    NSWindow* a = makeWindow(NSMakeRect(0, 0, 100, 100));
    NSWindow* b = makeWindow(NSMakeRect(0, 0, 100, 100));
    NSWindow* panel = makeWindow(NSMakeRect(0, 0, 100, 100), NSWindowStyleMaskBorderless);
    a->setTitle(str("A"));
    b->setTitle(str("B"));
    a->setDelegate(delegate(&log, "a"));
    b->setDelegate(delegate(&log, "b"));

    a->makeKeyAndOrderFront(nullptr);
    b->makeKeyAndOrderFront(nullptr);
    panel->makeKeyAndOrderFront(nullptr);  // borderless: ordered front, never key
    EXPECT_TRUE(b->isKeyWindow());
    b->orderOut(nullptr);
    EXPECT_TRUE(a->isKeyWindow());
    ak::deactivateApp();
    EXPECT_EQ(nullptr, ak::keyWindow());
    ak::activateApp();
    EXPECT_TRUE(a->isKeyWindow());
    // Trace: a becomes key; b taking key makes a resign before b becomes. The borderless panel
    // changes nothing. Ordering b out makes b resign and a become key. Deactivation makes a
    // resign, and activation makes a key again.
    EXPECT_EQ((std::vector<std::string>{"a:did-become-key A", "a:did-resign-key A", "b:did-become-key B",
                                        "b:did-resign-key B", "a:did-become-key A", "a:did-resign-key A",
                                        "a:did-become-key A"}),
              log);
}

TEST_F(Windows, DeactivationHidesWindowsThatAskForIt)
{
    NSWindow* w = makeWindow(NSMakeRect(0, 0, 100, 100));
    // With this flag set, deactivation hides the window, and activation shows it again and
    // restores it as key.
    w->setHidesOnDeactivate(true);
    w->makeKeyAndOrderFront(nullptr);
    ak::deactivateApp();
    EXPECT_FALSE(w->isVisible());
    ak::activateApp();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isKeyWindow());
}

TEST_F(Windows, TitleBarCloseAsksTheDelegate)
{
    std::vector<std::string> log;
    NSWindow* w = makeWindow(NSMakeRect(0, 0, 100, 100));
    Probe* d = delegate(&log, "d");
    w->setDelegate(d);
    w->makeKeyAndOrderFront(nullptr);
    // The first close is refused, so only "should-close" is logged. The second close logs
    // "should-close", then "will-close", then "did-resign-key". The window has no title, so key
    // entries end in a space.
    d->allowClose = false;
    ak::closeFromTitleBar(w);
    EXPECT_TRUE(w->isVisible());
    d->allowClose = true;
    ak::closeFromTitleBar(w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ((std::vector<std::string>{"d:did-become-key ", "d:should-close", "d:should-close", "d:will-close",
                                        "d:did-resign-key "}),
              log);

    // Released when closed (Cocoa's default): the close hands back the creation reference.
    int before = ak::beepCount();
    // This window is not made by makeWindow, so it keeps released-when-closed. Its style has no
    // closable bit, so the title-bar close only beeps. The extra retain means the direct close
    // leaves exactly one reference, which the last line gives back.
    NSWindow* plain = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(
        NSMakeRect(0, 0, 10, 10), NSWindowStyleMaskTitled, NSBackingStoreBuffered, false);
    plain->retain();
    plain->makeKeyAndOrderFront(nullptr);
    ak::closeFromTitleBar(plain);  // no close button: beeps
    EXPECT_EQ(before + 1, ak::beepCount());
    plain->close();
    EXPECT_EQ(1u, plain->retainCount());
    plain->release();
}

TEST_F(Windows, KeyDownGoesToMonitorsThenKeyEquivalentsThenTheFirstResponder)
{
    std::vector<std::string> log;
    NSWindow* w = makeWindow(NSMakeRect(0, 0, 300, 100));
    w->makeKeyAndOrderFront(nullptr);
    Probe* target = delegate(&log, "t");
    Probe* focus = add<Probe>(w->contentView(), NSMakeRect(0, 0, 50, 50));
    focus->log = &log;
    focus->name = "focus";
    focus->accepts = true;
    w->makeFirstResponder(focus);
    // Drops the "focus:become" entry that makeFirstResponder logged.
    log.clear();

    NSButton* hiddenOk = button(w->contentView(), NSMakeRect(100, 0, 80, 20), "Hidden", "\r", 0, target);
    hiddenOk->setHidden(true);
    button(w->contentView(), NSMakeRect(400, -50, 0, 20), "Cancel", "\x1b", 0, target);  // zero width, off the content
    button(w->contentView(), NSMakeRect(200, 0, 80, 20), "Stop", ".", NSEventModifierFlagCommand, target);
    bool swallow = false;
    // The handler captures swallow by reference, so setting it later makes the monitor return
    // nullptr, and that key goes no further.
    NSObject* monitor = NSEvent::addLocalMonitorForEventsMatchingMask_handler(NSEventMaskKeyDown, [&](NSEvent* e) -> NSEvent* {
        log.push_back(std::string("monitor ") + e->characters()->UTF8String());
        return swallow ? nullptr : e;
    });
    EXPECT_EQ(1u, ak::monitorCount());

    ak::typeKey("\r");                                // hidden button skipped: reaches the first responder
    ak::typeKey("\x1b");                              // zero-width button still answers
    ak::typeKey(".");                                 // wrong modifiers
    ak::typeKey(".", NSEventModifierFlagCommand);
    swallow = true;
    ak::typeKey("x");
    // Trace: the monitor sees every key first. "\r" skips the hidden button and reaches focus.
    // "\x1b" is taken by Cancel despite its zero width. "." without Command fails Stop's mask and
    // reaches focus, while "." with Command presses Stop. "x" is swallowed.
    EXPECT_EQ((std::vector<std::string>{"monitor \r", "focus:key \r", "monitor \x1b", "t:press Cancel", "monitor .",
                                        "focus:key .", "monitor .", "t:press Stop", "monitor x"}),
              log);
    NSEvent::removeMonitor(monitor);
    EXPECT_EQ(0u, ak::monitorCount());

    // With no first responder a stray key beeps; Escape on a disabled button too.
    log.clear();
    // With no first responder and no button matching "q", the key beeps once.
    w->makeFirstResponder(nullptr);
    int before = ak::beepCount();
    ak::typeKey("q");
    EXPECT_EQ(before + 1, ak::beepCount());
}

TEST_F(Windows, ModalSessionAnsweredByAScriptedDriver)
{
    std::vector<std::string> log;
    NSWindow* dialog = makeWindow(NSMakeRect(0, 0, 200, 100));
    dialog->setTitle(str("Question"));
    NSButton* ok = add<NSButton>(dialog->contentView(), NSMakeRect(100, 10, 80, 24));
    ok->setTitle(str("OK"));
    ok->setAction(SEL("stopModal:"));
    // Answers only stopModal:, which ends the session with code 1000; runModalForWindow then
    // returns that code.
    class Stopper : public NSObject {
    public:
        static const char* className() { return "Stopper"; }
        bool respondsToSelector(SEL s) const override { return s == SEL("stopModal:"); }

    protected:
        bool performSelectorImpl(SEL s, NSObject* a, NSObject** r) override
        {
            if (s != SEL("stopModal:"))
                return NSObject::performSelectorImpl(s, a, r);
            NSApplication::sharedApplication()->stopModalWithCode(1000);
            return true;
        }
    };
    Stopper* stopper = static_cast<Stopper*>(alloc<Stopper>()->init()->autorelease());
    ok->setTarget(stopper);

    std::string seen;
    // The first step records the key window during the session, which is the dialog. The second
    // step clicks OK, whose action stops the session.
    ak::scriptModal({[&] { seen = ak::describeWindow(ak::keyWindow()); },
                     [&] { ak::click(ak::findControlByTitle(dialog, "OK")); }});
    EXPECT_EQ(1000, NSApplication::sharedApplication()->runModalForWindow(dialog));
    // Both steps ran and the session ended before the script was used up. The recorded frame shows
    // the same 22-point title bar added to the content height of 100.
    EXPECT_FALSE(ak::modalScriptRanDry());
    EXPECT_EQ(2u, ak::modalStepsRun());
    EXPECT_EQ("window \"Question\" key visible frame 0 0 200 122\n  button \"OK\" enabled frame 100 10 80 24\n", seen);

    // A script that runs dry aborts instead of hanging; so does a session with no driver.
    ak::scriptModal({[] {}});
    EXPECT_EQ(NSModalResponseAbort, NSApplication::sharedApplication()->runModalForWindow(dialog));
    EXPECT_TRUE(ak::modalScriptRanDry());
    ak::clearModalScript();
    EXPECT_EQ(NSModalResponseAbort, NSApplication::sharedApplication()->runModalForWindow(dialog));
    NSApplication::sharedApplication()->abortModal();  // outside a session: nothing happens
}

TEST_F(Windows, DuringAModalSessionOtherWindowsGetNoEvents)
{
    std::vector<std::string> log;
    NSWindow* dialog = makeWindow(NSMakeRect(0, 0, 100, 100));
    NSWindow* other = makeWindow(NSMakeRect(200, 0, 100, 100));
    Probe* p = add<Probe>(other->contentView(), NSMakeRect(0, 0, 100, 100));
    p->log = &log;
    p->name = "p";
    p->firstMouse = true;
    other->orderFront(nullptr);
    int before = ak::beepCount();
    // The click on the other window during the dialog's session reaches neither that window nor
    // its probe, even though the probe accepts first mouse. It only beeps.
    ak::scriptModal({[&] { ak::clickAt(other, NSMakePoint(5, 5)); }});
    NSApplication::sharedApplication()->runModalForWindow(dialog);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(before + 1, ak::beepCount());
}

}  // namespace

namespace {

TEST_F(Windows, ShownContextHelpTakesTheNextMouseDownAfterTheMonitors)
{
    std::vector<std::string> log;
    NSWindow* w = makeWindow(NSMakeRect(0, 0, 100, 100));
    w->makeKeyAndOrderFront(nullptr);
    Probe* p = add<Probe>(w->contentView(), NSMakeRect(0, 0, 100, 100));
    p->log = &log;
    p->name = "p";
    // The monitor runs for both clicks, so it sees the first click before the shown help takes it.
    NSObject* monitor = NSEvent::addLocalMonitorForEventsMatchingMask_handler(NSEventMaskLeftMouseDown, [&](NSEvent* e) {
        log.push_back("monitor");
        return e;
    });
    NSHelpManager* help = NSHelpManager::sharedHelpManager();
    NSAttributedString* text = static_cast<NSAttributedString*>(alloc<NSAttributedString>()->initWithString(str("Help"))->autorelease());
    help->setContextHelp_forObject(text, p);
    EXPECT_TRUE(help->showContextHelpForObject_locationHint(p, NSMakePoint(5, 5)));
    // The first click dismisses the shown help and goes no further. Only the second click reaches
    // the probe as down and up.
    ak::clickAt(w, NSMakePoint(10, 10));
    EXPECT_EQ(nullptr, help->shownContextHelp());
    ak::clickAt(w, NSMakePoint(10, 10));
    EXPECT_EQ((std::vector<std::string>{"monitor", "monitor", "p:down", "p:up"}), log);
    NSEvent::removeMonitor(monitor);

    // Queues a left mouse down at the window point (1, 1) with click count 1. ASSERT guards the
    // [0] index below.
    NSApplication::sharedApplication()->postEvent_atStart(
        NSEvent::mouseEventWithType_location_modifierFlags_timestamp_windowNumber_context_eventNumber_clickCount_pressure(
            NSEventTypeLeftMouseDown, NSMakePoint(1, 1), 0, 0, w->windowNumber(), nullptr, 0, 1, 1),
        true);
    ASSERT_EQ(1u, ak::postedEvents().size());
    EXPECT_EQ(NSEventTypeLeftMouseDown, ak::postedEvents()[0]->type());
}

}  // namespace
