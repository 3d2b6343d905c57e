/*
 * Provides a shared fixture for window tests and a Probe view that records what it receives.
 * WindowFixture keeps every window made through makeWindow and releases them in TearDown. Before
 * that, it clears any modal script and restores the help manager and the installed font list, so
 * no test carries state into the next. add<T> builds a view, attaches it to a parent and drops its
 * own reference at once. Probe appends "name:event" strings to a log vector owned by the caller,
 * and tests compare that whole sequence, so the order of entries matters.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/appkit/Automation.h"
#include "platform/appkit/NSButton.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSHelpManager.h"
#include "platform/appkit/NSNotification.h"
#include "platform/appkit/NSWindow.h"
#include "platform/appkit/NSWindowDelegate.h"
#include "tests/appkit/AppKitFixture.h"

namespace ak = nuvappkit::automation;

// Windows made by a test are released at its end; the application starts active with no key window.
class WindowFixture : public AppKitFixture {
protected:
    void SetUp() override
    {
        AppKitFixture::SetUp();
        // Beep counting starts fresh in each test; tests still compare against a count taken just
        // before the action.
        nuvappkit::resetBeeps();
    }
    void TearDown() override
    {
        // Clears any steps a test queued with ak::scriptModal before the windows go, so none of
        // them can run in a later test.
        ak::clearModalScript();
        // Hands back the creation reference of each window from makeWindow; closing one does not,
        // because makeWindow turns off released-when-closed.
        for (NSWindow* w : windows)
            w->release();
        NSHelpManager::sharedHelpManager()->reset();
        // Puts back the four-name font list in case a test replaced it.
        NSFont::setInstalledFontNames({"Helvetica", "Helvetica-Bold", "Times-Roman", "Courier"});
        AppKitFixture::TearDown();
    }
    NSWindow* makeWindow(NSRect content, NSWindowStyleMask style = NSWindowStyleMaskTitled | NSWindowStyleMaskClosable)
    {
        NSWindow* w = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(content, style, NSBackingStoreBuffered, false);
        // Without this, a close would hand back the creation reference, and the release in
        // TearDown would be one too many.
        w->setReleasedWhenClosed(false);
        windows.push_back(w);
        return w;
    }
    template <typename T>
    T* add(NSView* parent, NSRect frame)
    {
        // The cast is needed because initWithFrame returns the base type. The release right after
        // addSubview leaves the returned pointer valid only while the parent holds the view.
        T* v = static_cast<T*>(alloc<T>()->initWithFrame(frame));
        parent->addSubview(v);
        v->release();
        return v;
    }

    std::vector<NSWindow*> windows;
};

// Logs what it is told: actions, responder changes, mouse and key events, window notifications.
class Probe : public NSView, public NSWindowDelegate {
public:
    static const char* className() { return "Probe"; }
    // This must be set before any callback reaches the probe, since note writes through it without
    // a check.
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool accepts = false;
    bool refuseResign = false;
    bool firstMouse = false;
    bool allowClose = true;
    // The values -1 and 0 mean either that no press: has arrived yet or that there was no current
    // event when it did.
    NSInteger lastClickCount = -1;
    NSEventType lastEventType = 0;

    void note(std::string const& what) { log->push_back(name + ":" + what); }

    // Advertising press: lets a control with this probe as target send it; performSelectorImpl
    // handles the call.
    bool respondsToSelector(SEL s) const override { return s == SEL("press:") || NSView::respondsToSelector(s); }
    bool acceptsFirstResponder() override { return accepts; }
    bool becomeFirstResponder() override
    {
        note("become");
        return true;
    }
    bool resignFirstResponder() override
    {
        // With refuseResign set, it logs "refuse" and returns false, declining to give up
        // first-responder status.
        note(refuseResign ? "refuse" : "resign");
        return !refuseResign;
    }
    bool acceptsFirstMouse(NSEvent*) override { return firstMouse; }
    void mouseDown(NSEvent*) override { note("down"); }
    void mouseUp(NSEvent*) override { note("up"); }
    void mouseEntered(NSEvent*) override { note("entered"); }
    void mouseExited(NSEvent*) override { note("exited"); }
    void mouseMoved(NSEvent*) override { note("moved"); }
    void keyDown(NSEvent* e) override { note(std::string("key ") + e->characters()->UTF8String()); }

    bool windowShouldClose(NSObject*) override
    {
        note("should-close");
        return allowClose;
    }
    void windowWillClose(NSNotification*) override { note("will-close"); }
    void windowDidBecomeKey(NSNotification* n) override { note(std::string("did-become-key ") + titleOf(n)); }
    void windowDidResignKey(NSNotification* n) override { note(std::string("did-resign-key ") + titleOf(n)); }

protected:
    // Only press: is handled here; every other selector goes to NSView. It records the click count
    // and type of the application's current event (-1 and 0 when there is none). It logs the
    // sender's stringValue, or "?" when the sender is not an NSControl.
    bool performSelectorImpl(SEL s, NSObject* arg, NSObject** result) override
    {
        if (s != SEL("press:"))
            return NSView::performSelectorImpl(s, arg, result);
        NSEvent* e = NSApplication::sharedApplication()->currentEvent();
        lastClickCount = e ? e->clickCount() : -1;
        lastEventType = e ? e->type() : 0;
        NSControl* c = dynamic_cast<NSControl*>(arg);
        note(std::string("press ") + (c ? c->stringValue()->UTF8String() : "?"));
        return true;
    }

private:
    static const char* titleOf(NSNotification* n)
    {
        // Falls back to "?" when there is no notification or its object is not a window. An
        // untitled window yields an empty title, which leaves a trailing space in the log entry.
        NSWindow* w = n ? dynamic_cast<NSWindow*>(n->object()) : nullptr;
        return w ? w->title()->UTF8String() : "?";
    }
};
