#pragma once
// A window: a frame on the screens (y up), a content view, a title bar 22 points high when
// titled, key status, a first responder and a field editor.
//
// Key status: one window at a time is key. Making another window key, ordering the key window
// out (or closing it) and deactivating the application send windowDidResignKey: to the old key
// window's delegate before windowDidBecomeKey: goes to the new one's. When the key window goes
// away, the frontmost visible window that can become key takes its place.
//
// Events: a mouse down in a window that was not key makes it key; it reaches the view under the
// pointer only when that view answers true to acceptsFirstMouse:. A mouse down makes the view
// under it first responder when it accepts. Mouse ups and drags go to the view that had the
// mouse down. A key down goes to the key-equivalent walk of the view tree, then to the first
// responder. Tab and back-tab that reach the window move along the key-view loop.
#include <string>
#include <vector>

#include "platform/appkit/DisplayList.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSResponder.h"

class NSColor;
class NSDate;
class NSString;
class NSTextView;
class NSView;
class NSWindowDelegate;

typedef NSUInteger NSWindowStyleMask;
enum : NSWindowStyleMask {
    NSWindowStyleMaskBorderless = 0,
    NSWindowStyleMaskTitled = 1 << 0,
    NSWindowStyleMaskClosable = 1 << 1,
    NSWindowStyleMaskMiniaturizable = 1 << 2,
    NSWindowStyleMaskResizable = 1 << 3,
};

typedef NSUInteger NSBackingStoreType;
enum : NSBackingStoreType {
    NSBackingStoreRetained = 0,
    NSBackingStoreNonretained = 1,
    NSBackingStoreBuffered = 2,
};

typedef NSUInteger NSWindowNumberListOptions;
enum : NSWindowNumberListOptions {
    NSWindowNumberListAllApplications = 1 << 0,
    NSWindowNumberListAllSpaces = 1 << 4,
};

class NSArray;

typedef NSInteger NSWindowLevel;
enum : NSWindowLevel {
    NSNormalWindowLevel = 0,
    NSFloatingWindowLevel = 3,
    NSModalPanelWindowLevel = 8,
};

class NSWindow : public NSResponder {
public:
    static const char* className() { return "NSWindow"; }
    static constexpr CGFloat kTitleBarHeight = 22;

    static NSRect frameRectForContentRect_styleMask(NSRect content, NSWindowStyleMask style);
    static NSRect contentRectForFrameRect_styleMask(NSRect frame, NSWindowStyleMask style);

    NSObject* init() override;
    virtual NSWindow* initWithContentRect_styleMask_backing_defer(NSRect content, NSWindowStyleMask style,
                                                                  NSBackingStoreType backing, bool defer);

    NSInteger windowNumber() const { return _number; }
    NSWindowStyleMask styleMask() const { return _style; }
    NSView* contentView() const { return _contentView; }
    // Retains view, sizes it to the content rect and releases the previous one.
    void setContentView(NSView* view);
    NSRect frame() const { return _frame; }
    void setFrame_display(NSRect frame, bool display);
    void setFrameOrigin(NSPoint origin);
    void setContentSize(NSSize size);
    NSRect contentRectForFrameRect(NSRect frame) const { return contentRectForFrameRect_styleMask(frame, _style); }

    NSString* title() const;
    void setTitle(NSString* title);
    NSColor* backgroundColor() const;
    void setBackgroundColor(NSColor* color);
    // Centres the frame on the main screen, on whole points.
    void center();

    void makeKeyAndOrderFront(NSObject* sender);
    void orderFront(NSObject* sender);
    void orderOut(NSObject* sender);
    void makeKeyWindow();
    bool isVisible() const { return _visible; }
    // Whether the window has its window device: from creation when not deferred, else from the
    // first time it is ordered in; a one-shot window gives it up each time it is ordered out.
    bool hasWindowDevice() const { return _hasDevice; }
    bool isOneShot() const { return _oneShot; }
    void setOneShot(bool flag);
    bool isKeyWindow() const;
    virtual bool canBecomeKeyWindow() const;
    virtual bool canBecomeMainWindow() const;
    // Sent by the application when key status changes; they tell the delegate.
    virtual void becomeKeyWindow();
    virtual void resignKeyWindow();

    NSWindowLevel level() const { return _level; }
    void setLevel(NSWindowLevel level);
    bool hidesOnDeactivate() const { return _hidesOnDeactivate; }
    void setHidesOnDeactivate(bool flag) { _hidesOnDeactivate = flag; }
    bool hasShadow() const { return _hasShadow; }
    void setHasShadow(bool flag) { _hasShadow = flag; }
    // Recorded, so that a caller can see the shadow was asked to follow the content.
    void invalidateShadow() { ++_shadowInvalidations; }
    int shadowInvalidations() const { return _shadowInvalidations; }
    // On by default, as in Cocoa: close() then releases the window.
    bool isReleasedWhenClosed() const { return !_keptWhenClosed; }
    void setReleasedWhenClosed(bool flag) { _keptWhenClosed = !flag; }
    // Tells the delegate windowWillClose:, orders out, and releases when released-when-closed.
    virtual void close();
    // The title bar's close button: asks windowShouldClose: and closes on YES. Beeps for a
    // window without a close button.
    void performClose(NSObject* sender);

    NSWindowDelegate* delegate() const { return _delegate; }
    void setDelegate(NSWindowDelegate* delegate) { _delegate = delegate; }

    // The window itself when no view is.
    NSResponder* firstResponder() const { return _firstResponder ? _firstResponder : const_cast<NSWindow*>(this); }
    // Asks the current first responder to resign, then the new one to become; nil makes the
    // window first responder. Answers false when either refuses.
    bool makeFirstResponder(NSResponder* responder);
    // The window's one field editor, made on the first request with create; nil otherwise.
    NSTextView* fieldEditor_forObject(bool create, NSObject* object);
    // Ends the field editor's editing, keeping the edited text.
    void endEditingFor(NSObject* object);

    NSPoint convertBaseToScreen(NSPoint point) const;
    NSPoint convertScreenToBase(NSPoint point) const;
    NSRect convertRectToScreen(NSRect rect) const;

    virtual void sendEvent(NSEvent* event);
    // The application's queued input, as a tracking loop takes it (NSApplication's, never waiting).
    NSEvent* nextEventMatchingMask_untilDate_inMode_dequeue(NSEventMask mask, NSDate* date, NSString* mode, bool dequeue);
    void keyDown(NSEvent* event) override;
    void selectNextKeyView(NSObject* sender);
    void selectPreviousKeyView(NSObject* sender);
    void selectKeyViewFollowingView(NSView* view);
    void selectKeyViewPrecedingView(NSView* view);

    // Draws the views needing display into a fresh display list (drawing nothing when none does).
    void displayIfNeeded();
    void display();
    nuvappkit::DisplayList const& displayList() const { return _displayList; }
    // During a display pass, the list the pass is drawing (a view's lockFocus adds to it).
    nuvappkit::DisplayList* mutableDisplayList() { return _passList ? _passList : &_displayList; }

    // Every window alive, in creation order; visible windows front to back.
    static std::vector<NSWindow*> allWindows();
    static std::vector<NSWindow*> orderedWindows();
    static NSWindow* windowWithNumber(NSInteger number);
    // Autoreleased NSNumbers: the numbers of this application's windows on screen, front to back.
    // There is one space and one application here, so the options change nothing.
    static NSArray* windowNumbersWithOptions(NSWindowNumberListOptions options);

    // Clears what the window keeps about a view leaving it (first responder, mouse-down view).
    void viewWillLeaveWindow(NSView* view);
    // Pointer moves: entered, exited and moved for the tracking areas of the window's views.
    void updateTrackingAreas(NSPoint locationInWindow, NSEvent* cause);

protected:
    ~NSWindow() override;

private:
    void orderFrontWithoutKey();
    std::vector<NSView*> keyViewLoop() const;
    NSView* currentKeyView() const;

    NSInteger _number;
    int _shadowInvalidations = 0;
    NSWindowStyleMask _style;
    NSRect _frame;
    NSView* _contentView;
    NSString* _title;
    NSColor* _backgroundColor;
    bool _visible;
    bool _hasDevice = false;
    bool _oneShot = false;
    NSWindowLevel _level;
    bool _hidesOnDeactivate;
    bool _hasShadow;
    bool _keptWhenClosed;
    bool _closed;
    NSWindowDelegate* _delegate;
    NSResponder* _firstResponder;  // not retained; null means the window
    NSTextView* _fieldEditor;
    NSView* _mouseDownView;        // not retained
    bool _inMakeFirstResponder;
    nuvappkit::DisplayList _displayList;
    nuvappkit::DisplayList* _passList;  // while a display pass runs
    NSView* _rightMouseDownView;        // not retained
};
