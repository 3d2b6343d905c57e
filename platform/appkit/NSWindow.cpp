/*
 * Keeps two process-wide lists of windows: every live window, and the visible ones front first,
 * sorted by level. Each window owns a content view tree and a field editor, and converts between
 * frame and content rects by the title bar height. Events reach it through sendEvent. There it
 * picks the view that gets them, moves key and first-responder status, and reports pointer
 * crossings of tracking areas. Drawing happens only in displayIfNeeded, which records the dirty
 * views into a fresh display list and swaps it in at the end.
 */
#include "platform/appkit/NSWindow.h"

#include <algorithm>
#include <cmath>

#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSGraphicsContext.h"
#include "platform/appkit/NSNotification.h"
#include "platform/appkit/NSNumber.h"
#include "platform/appkit/NSScreen.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTextView.h"
#include "platform/appkit/NSTrackingArea.h"
#include "platform/appkit/NSView.h"
#include "platform/appkit/NSWindowDelegate.h"

namespace {

std::vector<NSWindow*>& all()
{
    // The vector is allocated and never freed, so a window destroyed while the program exits still
    // finds a live list to erase itself from.
    static std::vector<NSWindow*>* windows = new std::vector<NSWindow*>;
    return *windows;
}

// Visible windows, front first.
std::vector<NSWindow*>& order()
{
    // Kept sorted by level, highest first, by orderFrontWithoutKey; only orderFrontWithoutKey
    // inserts and only orderOut and the destructor remove.
    static std::vector<NSWindow*>* windows = new std::vector<NSWindow*>;
    return *windows;
}

// Window numbers start at 1 and are never reused in the process, so windowWithNumber cannot find a
// later window under a destroyed one's number.
NSInteger gNextNumber = 1;

// Depth-first, parent before subviews, in subview order; a hidden view drops its whole subtree.
// This order is the key-view loop's and the order tracking areas are checked in.
void collectViews(NSView* v, std::vector<NSView*>* out)
{
    if (!v || v->isHidden())
        return;
    out->push_back(v);
    for (NSView* s : v->subviewList())
        collectViews(s, out);
}

// A dirty view inside a hidden subtree does not count, so hiding a view stops it from triggering a
// display pass.
bool treeNeedsDisplay(NSView* v)
{
    if (!v || v->isHidden())
        return false;
    if (v->needsDisplay())
        return true;
    for (NSView* s : v->subviewList())
        if (treeNeedsDisplay(s))
            return true;
    return false;
}

}  // namespace

NSRect NSWindow::frameRectForContentRect_styleMask(NSRect content, NSWindowStyleMask style)
{
    // The origin stays put and only the height grows, so in y-up coordinates the title bar sits
    // above the content: a titled 400x300 content rect gives a 400x322 frame.
    if (style & NSWindowStyleMaskTitled)
        content.size.height += kTitleBarHeight;
    return content;
}

NSRect NSWindow::contentRectForFrameRect_styleMask(NSRect frame, NSWindowStyleMask style)
{
    // Clamped at zero: a titled frame 10 points high gives content 0 high, not -12.
    if (style & NSWindowStyleMaskTitled)
        frame.size.height = std::max<CGFloat>(0, frame.size.height - kTitleBarHeight);
    return frame;
}

NSObject* NSWindow::init()
{
    // Not deferred, so the window has its device from the start.
    return initWithContentRect_styleMask_backing_defer(NSMakeRect(0, 0, 0, 0), NSWindowStyleMaskTitled,
                                                       NSBackingStoreBuffered, false);
}

// The backing type is ignored. The window is in allWindows before its content view is made, and
// the content view is sized to the content rect, not the frame.
NSWindow* NSWindow::initWithContentRect_styleMask_backing_defer(NSRect content, NSWindowStyleMask style,
                                                                 NSBackingStoreType, bool defer)
{
    if (!NSResponder::init())
        return nullptr;
    _number = gNextNumber++;
    _hasDevice = !defer;
    _style = style;
    _frame = frameRectForContentRect_styleMask(content, style);
    _title = alloc<NSString>()->initWithUTF8String("");
    // Retained because setBackgroundColor and the destructor release whatever is stored here.
    _backgroundColor = static_cast<NSColor*>(NSColor::colorWithDeviceWhite_alpha(0.929, 1.0)->retain());
    _hasShadow = true;
    all().push_back(this);
    NSView* view = alloc<NSView>()->initWithFrame(NSMakeRect(0, 0, content.size.width, content.size.height));
    setContentView(view);
    // setContentView retained the view, so after this release the window holds the reference that
    // the destructor gives up.
    view->release();
    return this;
}

NSWindow::~NSWindow()
{
    // The application hears first, while the window is still whole and still in both lists.
    NSApplication::sharedApplication()->windowWillGoAway(this);
    auto& a = all();
    // Removed from both lists so allWindows, orderedWindows and windowWithNumber never hand out a
    // destroyed window.
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
    auto& o = order();
    o.erase(std::remove(o.begin(), o.end(), this), o.end());
    if (_fieldEditor) {
        _fieldEditor->abandonEditing();
        _fieldEditor->release();
    }
    _firstResponder = nullptr;
    if (_contentView) {
        // The content tree is unlinked from this window before its release, so any view that
        // outlives it no longer names the window as its window or next responder.
        _contentView->setNextResponder(nullptr);
        _contentView->setWindowOfTree(nullptr);
        _contentView->release();
    }
    _title->release();
    if (_backgroundColor)
        _backgroundColor->release();
}

void NSWindow::setContentView(NSView* view)
{
    // Passing nil or the current content view changes nothing.
    if (view == _contentView || !view)
        return;
    // Retained before it leaves its old superview, so the window holds it throughout the move.
    view->retain();
    view->removeFromSuperview();
    if (_contentView) {
        // The window's unretained pointers into the old tree (first responder, mouse-down views)
        // are cleared before that tree is released.
        viewWillLeaveWindow(_contentView);
        _contentView->setNextResponder(nullptr);
        _contentView->setWindowOfTree(nullptr);
        _contentView->release();
    }
    _contentView = view;
    NSRect content = contentRectForFrameRect(_frame);
    view->setFrame(NSMakeRect(0, 0, content.size.width, content.size.height));
    view->setNextResponder(this);
    view->setWindowOfTree(this);
}

void NSWindow::setFrame_display(NSRect frame, bool display)
{
    // Compared before _frame is overwritten. A call can send both notifications, resize first, or
    // neither when the frame is unchanged.
    bool resized = !NSEqualSizes(frame.size, _frame.size);
    bool moved = !NSEqualPoints(frame.origin, _frame.origin);
    _frame = frame;
    NSRect content = contentRectForFrameRect(frame);
    if (_contentView)
        _contentView->setFrame(NSMakeRect(0, 0, content.size.width, content.size.height));
    if (_delegate && resized)
        _delegate->windowDidResize(NSNotification::notificationWithName_object("NSWindowDidResizeNotification", this));
    if (_delegate && moved)
        _delegate->windowDidMove(NSNotification::notificationWithName_object("NSWindowDidMoveNotification", this));
    if (display)
        displayIfNeeded();
}

void NSWindow::setFrameOrigin(NSPoint origin)
{
    // The size is kept, so only windowDidMove can fire, and nothing is redrawn.
    setFrame_display(NSMakeRect(origin.x, origin.y, _frame.size.width, _frame.size.height), false);
}

void NSWindow::setContentSize(NSSize size)
{
    // The size is for the content; the style mask adds the title bar. A titled window asked for
    // 400x300 gets a 400x322 frame at the same origin.
    NSRect f = frameRectForContentRect_styleMask(NSMakeRect(_frame.origin.x, _frame.origin.y, size.width, size.height), _style);
    setFrame_display(f, false);
}

NSString* NSWindow::title() const { return _title; }

void NSWindow::setTitle(NSString* title)
{
    // The new string is made before the old one is released, so passing the current title back in
    // still works; nil becomes an empty title.
    NSString* t = alloc<NSString>()->initWithString(title ? title : NSString::string());
    _title->release();
    _title = t;
}

NSColor* NSWindow::backgroundColor() const { return _backgroundColor; }

void NSWindow::setBackgroundColor(NSColor* color)
{
    // Retain before release, so setting the color already held does not free it. nil is allowed,
    // and displayIfNeeded then draws no background.
    if (color)
        color->retain();
    if (_backgroundColor)
        _backgroundColor->release();
    _backgroundColor = color;
    if (_contentView)
        _contentView->setNeedsDisplay(true);
}

void NSWindow::center()
{
    NSScreen* screen = NSScreen::mainScreen();
    if (!screen)
        return;
    NSRect s = screen->frame();
    // Floored to whole points: a 501-wide window on a 1440-wide screen at x 0 gets x =
    // floor(469.5) = 469.
    setFrameOrigin(NSMakePoint(std::floor(s.origin.x + (s.size.width - _frame.size.width) / 2),
                               std::floor(s.origin.y + (s.size.height - _frame.size.height) / 2)));
}

void NSWindow::orderFrontWithoutKey()
{
    auto& o = order();
    o.erase(std::remove(o.begin(), o.end(), this), o.end());
    // Placed before the first window of equal or lower level, so it goes in front of its level
    // peers and behind any higher level. With levels [8,3,0] ordering a level-3 window front gives
    // [8,new,3,0].
    auto at = std::find_if(o.begin(), o.end(), [this](NSWindow* w) { return w->_level <= _level; });
    o.insert(at, this);
    // A window coming out of hiding redraws all of its content at the next display pass.
    if (!_visible && _contentView)
        _contentView->setNeedsDisplay(true);
    _visible = true;
    _hasDevice = true;
}

void NSWindow::setOneShot(bool flag)
{
    _oneShot = flag;
    // Turning one-shot on while hidden drops the device at once; turning it off never brings the
    // device back.
    if (flag && !_visible)
        _hasDevice = false;
}

void NSWindow::orderFront(NSObject*) { orderFrontWithoutKey(); }

void NSWindow::makeKeyAndOrderFront(NSObject*)
{
    orderFrontWithoutKey();
    // makeKeyWindow does nothing for a window that cannot become key, so an untitled window is
    // only ordered front.
    makeKeyWindow();
}

void NSWindow::makeKeyWindow()
{
    if (canBecomeKeyWindow())
        NSApplication::sharedApplication()->setKeyWindow(this);
}

void NSWindow::orderOut(NSObject*)
{
    auto& o = order();
    // Removed from the list even when already hidden; the early return below keeps the application
    // from hearing about a window that was not showing.
    o.erase(std::remove(o.begin(), o.end(), this), o.end());
    if (!_visible)
        return;
    _visible = false;
    if (_oneShot)
        _hasDevice = false;
    NSApplication::sharedApplication()->windowDidOrderOut(this);
}

bool NSWindow::isKeyWindow() const { return NSApplication::sharedApplication()->keyWindow() == this; }

// Only titled windows can become key or main, whatever other style bits are set.
bool NSWindow::canBecomeKeyWindow() const { return (_style & NSWindowStyleMaskTitled) != 0; }

bool NSWindow::canBecomeMainWindow() const { return (_style & NSWindowStyleMaskTitled) != 0; }

void NSWindow::becomeKeyWindow()
{
    if (_delegate)
        _delegate->windowDidBecomeKey(NSNotification::notificationWithName_object("NSWindowDidBecomeKeyNotification", this));
}

void NSWindow::resignKeyWindow()
{
    if (_delegate)
        _delegate->windowDidResignKey(NSNotification::notificationWithName_object("NSWindowDidResignKeyNotification", this));
}

void NSWindow::setLevel(NSWindowLevel level)
{
    // A visible window moves to its new place in the order at once; a hidden one just keeps the
    // level until it is next ordered front.
    _level = level;
    if (_visible)
        orderFrontWithoutKey();
}

void NSWindow::close()
{
    // The retain keeps the window alive through the delegate call and orderOut. _closed lets the
    // released-when-closed release happen once however often close is called. The last release
    // balances the first and may destroy the window: a count of 1 goes to 2, then 1, then 0.
    retain();
    if (_delegate)
        _delegate->windowWillClose(NSNotification::notificationWithName_object("NSWindowWillCloseNotification", this));
    orderOut(nullptr);
    if (!_keptWhenClosed && !_closed) {
        _closed = true;
        release();
    }
    release();
}

void NSWindow::performClose(NSObject* sender)
{
    // The style check comes before the delegate, so a window without a close button never asks
    // windowShouldClose.
    if (!(_style & NSWindowStyleMaskClosable)) {
        NSBeep();
        return;
    }
    // With no sender the window passes itself to the delegate.
    if (_delegate && !_delegate->windowShouldClose(sender ? sender : this))
        return;
    close();
}

bool NSWindow::makeFirstResponder(NSResponder* responder)
{
    // Naming the window is the same as nil: the window itself becomes first responder.
    NSResponder* target = responder == this ? nullptr : responder;
    // Asking for the current first responder again succeeds without any resign or become calls.
    if (target == _firstResponder)
        return true;
    NSResponder* old = firstResponder();
    // The old responder is the window when no view holds focus; if it refuses, nothing changes.
    if (!old->resignFirstResponder())
        return false;
    // Cleared before the new one is asked, so a target that refuses leaves the window as first
    // responder and the call returns false.
    _firstResponder = nullptr;
    if (!target)
        return true;
    if (!target->becomeFirstResponder())
        return false;
    // A responder that handed focus on while becoming first responder (a text field to its field
    // editor) leaves that choice in place.
    if (!_firstResponder)
        _firstResponder = target;
    return true;
}

NSTextView* NSWindow::fieldEditor_forObject(bool create, NSObject*)
{
    // One editor per window, made lazily and kept until the destructor releases it; the object
    // argument is ignored.
    if (!_fieldEditor && create) {
        _fieldEditor = static_cast<NSTextView*>(alloc<NSTextView>()->initWithFrame(NSZeroRect));
        _fieldEditor->setFieldEditor(true);
    }
    return _fieldEditor;
}

void NSWindow::endEditingFor(NSObject*)
{
    // Only acts while the editor holds focus; making the window first responder asks the editor to
    // resign.
    if (_fieldEditor && _firstResponder == _fieldEditor)
        makeFirstResponder(nullptr);
}

// Window base coordinates are offsets from the frame origin, y up in both: with the frame at
// (100,200), (10,5) maps to (110,205).
NSPoint NSWindow::convertBaseToScreen(NSPoint p) const { return NSMakePoint(_frame.origin.x + p.x, _frame.origin.y + p.y); }

NSPoint NSWindow::convertScreenToBase(NSPoint p) const { return NSMakePoint(p.x - _frame.origin.x, p.y - _frame.origin.y); }

NSRect NSWindow::convertRectToScreen(NSRect r) const { return NSOffsetRect(r, _frame.origin.x, _frame.origin.y); }

NSEvent* NSWindow::nextEventMatchingMask_untilDate_inMode_dequeue(NSEventMask mask, NSDate* date, NSString* mode,
                                                                 bool dequeue)
{
    // The window adds no filtering of its own.
    return NSApplication::sharedApplication()->nextEventMatchingMask_untilDate_inMode_dequeue(mask, date, mode, dequeue);
}

void NSWindow::sendEvent(NSEvent* event)
{
    if (!event || !_contentView)
        return;
    // Retained for the whole dispatch, so a handler that closes the window cannot destroy it
    // mid-switch.
    retain();
    NSPoint loc = event->locationInWindow();
    switch (event->type()) {
    case NSEventTypeLeftMouseDown: {
        bool wasKey = isKeyWindow();
        bool wasActive = NSApplication::sharedApplication()->isActive();
        if (!wasActive)
            NSApplication::sharedApplication()->activateIgnoringOtherApps(true);
        if (!wasKey && canBecomeKeyWindow())
            makeKeyAndOrderFront(nullptr);
        NSView* view = _contentView->hitTest(loc);
        // The first click is the one that activated the application or just made this window key.
        // Then the view gets the event only if it accepts first mouse. A window that cannot become
        // key, in an active application, never has a first click.
        bool firstClick = !wasActive || (!wasKey && isKeyWindow());
        if (view && (!firstClick || view->acceptsFirstMouse(event))) {
            view->retain();
            // Focus moves before mouseDown runs, so the view sees itself as first responder while
            // handling the press.
            if (view->acceptsFirstResponder() && firstResponder() != view)
                makeFirstResponder(view);
            _mouseDownView = view;
            view->mouseDown(event);
            view->release();
        }
        break;
    }
    case NSEventTypeLeftMouseUp: {
        // Only the view that had the mouse down sees it go up.
        NSView* view = _mouseDownView;
        // Cleared before mouseUp so that a mouseUp starting a new press is not lost; an up with no
        // recorded down goes nowhere.
        _mouseDownView = nullptr;
        if (view) {
            view->retain();
            view->mouseUp(event);
            view->release();
        }
        break;
    }
    case NSEventTypeLeftMouseDragged:
        // Tracking areas still get entered and exited during a drag; mouse-moved is held back for
        // drags.
        updateTrackingAreas(loc, event);
        if (_mouseDownView)
            _mouseDownView->mouseDragged(event);
        break;
    case NSEventTypeRightMouseDown:
        // Right presses skip the activation, key-window and first-click checks and never change
        // the first responder.
        if (NSView* view = _contentView->hitTest(loc)) {
            view->retain();
            _rightMouseDownView = view;
            view->rightMouseDown(event);
            view->release();
        }
        break;
    case NSEventTypeRightMouseUp: {
        // As with the left button, the view that had the button go down sees it go up.
        NSView* view = _rightMouseDownView ? _rightMouseDownView : _contentView->hitTest(loc);
        _rightMouseDownView = nullptr;
        if (view) {
            view->retain();
            view->rightMouseUp(event);
            view->release();
        }
        break;
    }
    case NSEventTypeRightMouseDragged:
        updateTrackingAreas(loc, event);
        if (_rightMouseDownView)
            _rightMouseDownView->rightMouseDragged(event);
        break;
    case NSEventTypeMouseMoved:
        updateTrackingAreas(loc, event);
        break;
    case NSEventTypeKeyDown:
        // Key equivalents get the whole view tree first; the first responder, which is the window
        // itself when no view holds focus, sees only keys that no view claimed.
        if (!_contentView->performKeyEquivalent(event)) {
            NSResponder* r = firstResponder();
            r->retain();
            r->keyDown(event);
            r->release();
        }
        break;
    case NSEventTypeKeyUp:
        // Key ups skip the key-equivalent walk and go straight to the first responder.
        firstResponder()->keyUp(event);
        break;
    default:
        break;
    }
    release();
}

void NSWindow::keyDown(NSEvent* event)
{
    NSString* chars = event ? event->characters() : nullptr;
    // Only a single-character event is matched; any other length gives 0 and goes to
    // NSResponder::keyDown.
    unichar c = chars && chars->length() == 1 ? chars->characterAtIndex(0) : 0;
    // Tab without Shift moves forward; Shift-Tab or the character 0x19 moves back.
    if (c == '\t' && !(event->modifierFlags() & NSEventModifierFlagShift))
        selectNextKeyView(this);
    else if (c == 0x19 || (c == '\t' && (event->modifierFlags() & NSEventModifierFlagShift)))
        selectPreviousKeyView(this);
    else
        NSResponder::keyDown(event);
}

std::vector<NSView*> NSWindow::keyViewLoop() const
{
    std::vector<NSView*> views, loop;
    collectViews(_contentView, &views);
    for (NSView* v : views)
        if (v != reinterpret_cast<NSView*>(_fieldEditor) && v->canBecomeKeyView())
            loop.push_back(v);
    return loop;
}

NSView* NSWindow::currentKeyView() const
{
    // While the field editor has focus, the view it edits for, its delegate, counts as current, so
    // Tab moves on from that text field. A first responder that is not a view gives nil.
    if (_fieldEditor && _firstResponder == _fieldEditor)
        return dynamic_cast<NSView*>(_fieldEditor->delegateObject());
    return dynamic_cast<NSView*>(_firstResponder);
}

void NSWindow::selectNextKeyView(NSObject*) { selectKeyViewFollowingView(currentKeyView()); }

void NSWindow::selectPreviousKeyView(NSObject*) { selectKeyViewPrecedingView(currentKeyView()); }

void NSWindow::selectKeyViewFollowingView(NSView* view)
{
    std::vector<NSView*> loop = keyViewLoop();
    if (loop.empty())
        return;
    auto it = std::find(loop.begin(), loop.end(), view);
    // Wraps: from the last view, or from a view not in the loop (nil included), it goes to the
    // first. With loop [a,b,c], after c comes a.
    NSView* next = it == loop.end() || it + 1 == loop.end() ? loop.front() : *(it + 1);
    makeFirstResponder(next);
}

void NSWindow::selectKeyViewPrecedingView(NSView* view)
{
    std::vector<NSView*> loop = keyViewLoop();
    if (loop.empty())
        return;
    auto it = std::find(loop.begin(), loop.end(), view);
    // From the first view, or one not in the loop, it goes to the last: with [a,b,c], before a
    // comes c.
    NSView* prev = it == loop.end() || it == loop.begin() ? loop.back() : *(it - 1);
    makeFirstResponder(prev);
}

void NSWindow::displayIfNeeded()
{
    // A hidden window or a clean tree leaves the previous display list untouched.
    if (!_visible || !treeNeedsDisplay(_contentView))
        return;
    retain();
    nuvappkit::DisplayList list;
    NSGraphicsContext* c = NSGraphicsContext::graphicsContextWithDisplayList(&list);
    NSGraphicsContext::push(c);
    // The outer list is saved and restored, so a pass started during another pass gives
    // mutableDisplayList back to the outer pass when it ends.
    nuvappkit::DisplayList* outer = _passList;
    _passList = &list;
    // The background is recorded only when the content view itself is dirty, bracketed as a view
    // named NSWindow covering the content frame.
    if (_contentView->needsDisplay() && _backgroundColor) {
        nuvappkit::DisplayItem begin;
        begin.kind = nuvappkit::DisplayItem::BeginView;
        begin.name = "NSWindow";
        begin.rect = _contentView->frame();
        c->record(begin);
        _backgroundColor->setFill();
        NSRectFill(_contentView->frame());
        nuvappkit::DisplayItem end;
        end.kind = nuvappkit::DisplayItem::EndView;
        c->record(end);
    }
    _contentView->drawTreeInto(false);
    _passList = outer;
    NSGraphicsContext::pop();
    // Swapped in only after drawing is done, so displayList shows the last complete pass while a
    // new one runs.
    _displayList.swap(list);
    release();
}

void NSWindow::display()
{
    // Marking the content view dirty makes a visible window always redraw; a hidden one still
    // draws nothing.
    if (_contentView)
        _contentView->setNeedsDisplay(true);
    displayIfNeeded();
}

// Both return copies, so a caller may create or destroy windows while iterating.
std::vector<NSWindow*> NSWindow::allWindows() { return all(); }

std::vector<NSWindow*> NSWindow::orderedWindows() { return order(); }

NSArray* NSWindow::windowNumbersWithOptions(NSWindowNumberListOptions)
{
    std::vector<NSObject*> numbers;
    // The options are ignored; each visible window gives one NSNumber, front to back.
    for (NSWindow* w : order())
        numbers.push_back(NSNumber::numberWithInteger(w->_number));
    return static_cast<NSArray*>(alloc<NSArray>()->initWithObjects_count(numbers.data(), numbers.size())->autorelease());
}

NSWindow* NSWindow::windowWithNumber(NSInteger number)
{
    // A linear search over live windows; an unknown or destroyed window's number gives nil.
    for (NSWindow* w : all())
        if (w->_number == number)
            return w;
    return nullptr;
}

void NSWindow::viewWillLeaveWindow(NSView* view)
{
    if (!view)
        return;
    // These three pointers are not retained, so any that fall inside the leaving tree are dropped
    // before it can be freed.
    if (NSView* r = dynamic_cast<NSView*>(_firstResponder))
        if (r->isDescendantOf(view))
            _firstResponder = nullptr;
    if (_mouseDownView && _mouseDownView->isDescendantOf(view))
        _mouseDownView = nullptr;
    if (_rightMouseDownView && _rightMouseDownView->isDescendantOf(view))
        _rightMouseDownView = nullptr;
}

void NSWindow::updateTrackingAreas(NSPoint loc, NSEvent* cause)
{
    if (!_contentView)
        return;
    NSApplication* app = NSApplication::sharedApplication();
    std::vector<NSView*> views;
    collectViews(_contentView, &views);
    // Moves with a button held are drags, which the view that had the press receives instead.
    bool dragging = cause && (cause->type() == NSEventTypeLeftMouseDragged || cause->type() == NSEventTypeRightMouseDragged);
    std::vector<NSTrackingArea*> exits, enters, moves;
    for (NSView* v : views) {
        for (NSTrackingArea* a : v->trackingAreaList()) {
            NSTrackingAreaOptions o = a->options();
            // An area counts only while its activity option holds: always; while the application
            // is active; while this window is key in an active application; or while its view is
            // first responder of the key window.
            bool active = (o & NSTrackingActiveAlways) || ((o & NSTrackingActiveInActiveApp) && app->isActive()) ||
                          ((o & NSTrackingActiveInKeyWindow) && app->isActive() && isKeyWindow()) ||
                          ((o & NSTrackingActiveWhenFirstResponder) && isKeyWindow() && firstResponder() == v);
            if (!active)
                continue;
            NSRect r = (o & NSTrackingInVisibleRect) ? v->visibleRect() : a->rect();
            // The window point is converted into the view's coordinates before the test, since the
            // rects are in view space.
            bool inside = NSPointInRect(v->convertPoint_fromView(loc, nullptr), r);
            // The inside flag changes on every crossing, even for areas that do not ask for
            // entered and exited events, so a later move does not count as a crossing.
            if (inside != a->isInside()) {
                a->setInside(inside);
                if (o & NSTrackingMouseEnteredAndExited)
                    (inside ? enters : exits).push_back(a);
            } else if (inside && (o & NSTrackingMouseMoved) && !dragging) {
                moves.push_back(a);
            }
        }
    }
    // Owners that are not responders get nothing. Modifier flags come from the causing event, 0
    // when there is none.
    auto send = [&](std::vector<NSTrackingArea*> const& areas, NSEventType type) {
        for (NSTrackingArea* a : areas) {
            NSResponder* owner = dynamic_cast<NSResponder*>(a->owner());
            if (!owner)
                continue;
            NSEvent* e = NSEvent::trackingEventWithType(type, loc, cause ? cause->modifierFlags() : 0, _number, a);
            if (type == NSEventTypeMouseExited)
                owner->mouseExited(e);
            else if (type == NSEventTypeMouseEntered)
                owner->mouseEntered(e);
            else
                owner->mouseMoved(e);
        }
    };
    // All areas are retained while events go out, so a handler that removes an area cannot free
    // one still waiting in these lists.
    std::vector<NSTrackingArea*> held = exits;
    held.insert(held.end(), enters.begin(), enters.end());
    held.insert(held.end(), moves.begin(), moves.end());
    for (NSTrackingArea* a : held)
        a->retain();
    // Exits first, then enters, then moves, so leaving one area is reported before entering the
    // next.
    send(exits, NSEventTypeMouseExited);
    send(enters, NSEventTypeMouseEntered);
    send(moves, NSEventTypeMouseMoved);
    for (NSTrackingArea* a : held)
        a->release();
}
