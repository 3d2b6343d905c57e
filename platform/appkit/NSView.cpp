/*
 * Keeps a tree of views: each view retains its subviews back to front, makes its superview its
 * next responder and shares its window, which setWindowOfTree pushes through the subtree. Display
 * passes draw the tree depth first through drawTreeInto, recording BeginView and EndView items in
 * the current graphics context, and lockFocus with unlockFocus records the same pair outside a
 * pass. Points convert through window coordinates, climbing with convertPointToSuperview and
 * descending with convertPointFromSuperview, each step allowing for flipped views.
 */
#include "platform/appkit/NSView.h"

#include <algorithm>
#include <cmath>

#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSData.h"
#include "platform/appkit/NSGraphicsContext.h"
#include "platform/appkit/NSScrollView.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTrackingArea.h"
#include "platform/appkit/NSWindow.h"

NSObject* NSView::init() { return initWithFrame(NSZeroRect); }

NSView* NSView::initWithFrame(NSRect frame)
{
    if (!NSResponder::init())
        return nullptr;
    _frame = frame;
    _needsDisplay = true;
    return this;
}

NSView::~NSView()
{
    // Subviews are unlinked before release, so one that outlives this view keeps no pointer to it,
    // and setWindowOfTree(nullptr) sends it the move-to-window callbacks.
    for (NSView* v : _subviews) {
        v->_superview = nullptr;
        v->setNextResponder(nullptr);
        v->setWindowOfTree(nullptr);
        v->release();
    }
    for (NSTrackingArea* a : _trackingAreas) {
        a->setView(nullptr);
        a->release();
    }
    if (_toolTip)
        _toolTip->release();
}

void NSView::setFrame(NSRect frame)
{
    _frame = frame;
    setNeedsDisplay(true);
}

void NSView::setFrameSize(NSSize size) { setFrame(NSMakeRect(_frame.origin.x, _frame.origin.y, size.width, size.height)); }

void NSView::setFrameOrigin(NSPoint origin) { setFrame(NSMakeRect(origin.x, origin.y, _frame.size.width, _frame.size.height)); }

NSRect NSView::visibleRect() const
{
    // Recurses to the root, clipping the bounds by each ancestor's visible rect in this view's
    // coordinates. E.g. a 100x100 view at (50,50) in a 120x120 root at (0,0) sees the root as
    // (-50,-50,120,120), leaving (0,0,70,70).
    NSRect r = bounds();
    if (_superview) {
        NSRect s = convertRect_fromView(_superview->visibleRect(), _superview);
        r = NSIntersectionRect(r, s);
    }
    return r;
}

NSArray* NSView::subviews() const
{
    return static_cast<NSArray*>(alloc<NSArray>()
                                     ->initWithObjects_count(reinterpret_cast<NSObject* const*>(_subviews.data()),
                                                             _subviews.size())
                                     ->autorelease());
}

void NSView::detachSubview(NSView* view)
{
    auto it = std::find(_subviews.begin(), _subviews.end(), view);
    if (it != _subviews.end())
        _subviews.erase(it);
}

void NSView::addSubview(NSView* view) { addSubview_positioned_relativeTo(view, NSWindowAbove, nullptr); }

void NSView::addSubview_positioned_relativeTo(NSView* view, NSWindowOrderingMode place, NSView* other)
{
    // isDescendantOf counts this view itself, so adding any ancestor is refused too, as it would
    // make a cycle.
    if (!view || view == this || isDescendantOf(view))
        return;
    // Retained first because removeFromSuperview releases the old superview's reference and could
    // free it. Within this view the old entry is dropped and the extra reference given back, so
    // this view still holds exactly one.
    view->retain();
    if (view->_superview == this) {
        detachSubview(view);
        view->release();
    } else {
        view->removeFromSuperview();
    }
    // If other is absent or nil, Below puts the view at the back and any other mode at the front;
    // else it goes just before or after other. E.g. [a,b,c] with other b: Below gives
    // [a,view,b,c], Above gives [a,b,view,c].
    auto at = std::find(_subviews.begin(), _subviews.end(), other);
    if (at == _subviews.end())
        at = place == NSWindowBelow ? _subviews.begin() : _subviews.end();
    else if (place != NSWindowBelow)
        ++at;
    _subviews.insert(at, view);
    view->_superview = this;
    view->setNextResponder(this);
    view->setWindowOfTree(_window);
    view->setNeedsDisplay(true);
}

void NSView::removeFromSuperview()
{
    NSView* s = _superview;
    if (!s)
        return;
    if (_window)
        _window->viewWillLeaveWindow(this);
    s->detachSubview(this);
    _superview = nullptr;
    setNextResponder(nullptr);
    setWindowOfTree(nullptr);
    s->setNeedsDisplay(true);
    // Gives up the superview's reference last; it may free this view, so no member may be touched
    // after it.
    release();
}

bool NSView::isDescendantOf(NSView* view) const
{
    for (const NSView* v = this; v; v = v->_superview)
        if (v == view)
            return true;
    return false;
}

void NSView::setWindowOfTree(NSWindow* window)
{
    // A view already in the window stops the walk, its subtree taken to be there too; each changed
    // view gets viewWillMoveToWindow before and viewDidMoveToWindow after its subviews change.
    if (_window == window)
        return;
    viewWillMoveToWindow(window);
    _window = window;
    for (NSView* v : _subviews)
        v->setWindowOfTree(window);
    viewDidMoveToWindow();
}

NSScrollView* NSView::enclosingScrollView() const
{
    for (NSView* v = _superview; v; v = v->_superview)
        if (NSScrollView* s = dynamic_cast<NSScrollView*>(v))
            return s;
    return nullptr;
}

NSView* NSView::viewWithTag(NSInteger tag)
{
    // Depth first, this view before its subviews, first match wins; with the default tag -1,
    // viewWithTag(-1) answers this view.
    if (this->tag() == tag)
        return this;
    for (NSView* v : _subviews)
        if (NSView* found = v->viewWithTag(tag))
            return found;
    return nullptr;
}

bool NSView::isFlipped() const { return false; }

void NSView::setHidden(bool hidden)
{
    if (_hidden == hidden)
        return;
    // Only hiding tells the window; either change marks the superview to redraw the area.
    if (hidden && _window)
        _window->viewWillLeaveWindow(this);
    _hidden = hidden;
    if (_superview)
        _superview->setNeedsDisplay(true);
    setNeedsDisplay(true);
}

bool NSView::isHiddenOrHasHiddenAncestor() const
{
    for (const NSView* v = this; v; v = v->_superview)
        if (v->_hidden)
            return true;
    return false;
}

void NSView::setNeedsDisplay(bool flag) { _needsDisplay = flag; }

void NSView::setNeedsDisplayInRect(NSRect) { _needsDisplay = true; }

void NSView::drawRect(NSRect) {}

void NSView::display()
{
    setNeedsDisplay(true);
    displayIfNeeded();
}

void NSView::displayIfNeeded()
{
    if (_window)
        _window->displayIfNeeded();
}

bool NSView::canDraw() const { return _window && _window->hasWindowDevice() && !isHiddenOrHasHiddenAncestor(); }

void NSView::lockFocus()
{
    nuvappkit::DisplayList* list = _window ? _window->mutableDisplayList() : nullptr;
    NSGraphicsContext* c = NSGraphicsContext::graphicsContextWithDisplayList(list);
    NSGraphicsContext::push(c);
    _focusLocked = true;
    nuvappkit::DisplayItem it;
    it.kind = nuvappkit::DisplayItem::BeginView;
    it.name = "lockFocus " + classNameOfInstance();
    it.rect = convertRect_toView(bounds(), nullptr);
    it.flipped = isFlipped();
    c->setFlipped(isFlipped());
    c->record(it);
}

bool NSView::lockFocusIfCanDraw()
{
    if (!canDraw())
        return false;
    lockFocus();
    return true;
}

void NSView::unlockFocus()
{
    // An unlock without a lock returns here, so it never pops a context it did not push.
    if (!_focusLocked)
        return;
    _focusLocked = false;
    if (NSGraphicsContext* c = NSGraphicsContext::currentContext()) {
        nuvappkit::DisplayItem it;
        it.kind = nuvappkit::DisplayItem::EndView;
        c->record(it);
    }
    NSGraphicsContext::pop();
}

void NSView::drawTreeInto(bool force)
{
    if (_hidden)
        return;
    // Once a view draws, force passes on and its whole subtree draws; a view that does not draw
    // still visits its subviews with false, so a dirty subview under it draws alone.
    bool draw = force || _needsDisplay;
    NSGraphicsContext* c = NSGraphicsContext::currentContext();
    if (draw && c) {
        nuvappkit::DisplayItem begin;
        begin.kind = nuvappkit::DisplayItem::BeginView;
        begin.name = classNameOfInstance();
        begin.rect = convertRect_toView(bounds(), nullptr);
        begin.flipped = isFlipped();
        c->record(begin);
        bool flipped = c->isFlipped();
        c->setFlipped(isFlipped());
        nuvappkit::Rgba fill = c->fillColor(), stroke = c->strokeColor();
        // Held across drawRect, which may remove this view from its superview and so free it.
        retain();
        drawRect(bounds());
        c->setFlipped(flipped);
        nuvappkit::DisplayItem end;
        end.kind = nuvappkit::DisplayItem::EndView;
        c->record(end);
        // Each view starts from the same state, as Cocoa saves the graphics state around drawRect.
        c->setFillColorSilently(fill);
        c->setStrokeColorSilently(stroke);
        _needsDisplay = false;
        // A retained copy, so drawing that adds or removes subviews neither breaks the loop nor
        // frees a view before it is drawn.
        std::vector<NSView*> subviews = _subviews;
        for (NSView* v : subviews)
            v->retain();
        for (NSView* v : subviews) {
            v->drawTreeInto(true);
            v->release();
        }
        release();
        return;
    }
    // Without a current context the flag is still cleared though nothing is recorded.
    _needsDisplay = false;
    std::vector<NSView*> subviews = _subviews;
    for (NSView* v : subviews)
        v->retain();
    for (NSView* v : subviews) {
        v->drawTreeInto(false);
        v->release();
    }
}

NSData* NSView::dataWithPDFInsideRect(NSRect rect)
{
    nuvappkit::DisplayList list;
    NSGraphicsContext::push(NSGraphicsContext::graphicsContextWithDisplayList(&list));
    // Hidden is cleared for the draw and put back, so a hidden view still renders; the forced draw
    // also clears needsDisplay through the tree.
    bool hidden = _hidden;
    _hidden = false;
    drawTreeInto(true);
    _hidden = hidden;
    NSGraphicsContext::pop();
    std::string bytes = nuvappkit::serialiseDisplayList(list, rect);
    return NSData::dataWithBytes_length(bytes.data(), bytes.size());
}

NSPoint NSView::convertPointToSuperview(NSPoint p) const
{
    // up measures from the view's bottom edge; a flipped superview measures from the frame's top.
    // E.g. flipped view, frame (10,20,100,50), unflipped superview: (5,10) gives up 40 and
    // (15,60).
    CGFloat up = isFlipped() ? _frame.size.height - p.y : p.y;
    bool superFlipped = _superview && _superview->isFlipped();
    return NSMakePoint(_frame.origin.x + p.x, superFlipped ? _frame.origin.y + _frame.size.height - up : _frame.origin.y + up);
}

NSPoint NSView::convertPointFromSuperview(NSPoint q) const
{
    bool superFlipped = _superview && _superview->isFlipped();
    // The inverse: (15,60) in that example gives up 40 and back (5,10).
    CGFloat up = superFlipped ? _frame.origin.y + _frame.size.height - q.y : q.y - _frame.origin.y;
    return NSMakePoint(q.x - _frame.origin.x, isFlipped() ? _frame.size.height - up : up);
}

NSPoint NSView::toWindow(NSPoint p) const
{
    // The root view's frame counts too, so its origin offsets the tree in the window.
    for (const NSView* v = this; v; v = v->_superview)
        p = v->convertPointToSuperview(p);
    return p;
}

NSPoint NSView::fromWindow(NSPoint p) const
{
    std::vector<const NSView*> chain;
    for (const NSView* v = this; v; v = v->_superview)
        chain.push_back(v);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        p = (*it)->convertPointFromSuperview(p);
    return p;
}

NSPoint NSView::convertPoint_fromView(NSPoint point, NSView* view) const
{
    return fromWindow(view ? view->toWindow(point) : point);
}

NSPoint NSView::convertPoint_toView(NSPoint point, NSView* view) const
{
    NSPoint w = toWindow(point);
    return view ? view->fromWindow(w) : w;
}

namespace {
NSRect rectOfCorners(NSPoint a, NSPoint b)
{
    // Both corners are converted, then normalised, since a flip between views swaps which corner
    // is lower. E.g. corners (0,40) and (30,10) give (0,10,30,30).
    return NSMakeRect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(a.x - b.x), std::fabs(a.y - b.y));
}
}  // namespace

NSRect NSView::convertRect_fromView(NSRect rect, NSView* view) const
{
    return rectOfCorners(convertPoint_fromView(rect.origin, view),
                         convertPoint_fromView(NSMakePoint(NSMaxX(rect), NSMaxY(rect)), view));
}

NSRect NSView::convertRect_toView(NSRect rect, NSView* view) const
{
    return rectOfCorners(convertPoint_toView(rect.origin, view),
                         convertPoint_toView(NSMakePoint(NSMaxX(rect), NSMaxY(rect)), view));
}

NSView* NSView::hitTest(NSPoint point)
{
    // point is tested against the frame in superview coordinates, then subviews are tried front to
    // back in local ones; a hidden view hides its subtree from hits.
    if (_hidden || !NSMouseInRect(point, _frame, _superview && _superview->isFlipped()))
        return nullptr;
    NSPoint local = convertPointFromSuperview(point);
    for (auto it = _subviews.rbegin(); it != _subviews.rend(); ++it)
        if (NSView* hit = (*it)->hitTest(local))
            return hit;
    return this;
}

void NSView::scrollPoint(NSPoint point)
{
    if (NSScrollView* s = enclosingScrollView())
        s->scrollDocumentToPoint(point);
}

void NSView::setToolTip(NSString* toolTip)
{
    // Retain before release, so setting the same string again does not free it.
    if (toolTip)
        toolTip->retain();
    if (_toolTip)
        _toolTip->release();
    _toolTip = toolTip;
}

void NSView::setKeyboardFocusRingNeedsDisplayInRect(NSRect) { setNeedsDisplay(true); }

bool NSView::acceptsFirstMouse(NSEvent*) { return false; }

bool NSView::performKeyEquivalent(NSEvent* event)
{
    // Hidden views and their subviews are skipped; size and position play no part.
    std::vector<NSView*> subviews = _subviews;
    // A retained copy, so a handler that changes the subviews does no harm; the loop runs on only
    // to release each, asking none after one has handled the event.
    for (NSView* v : subviews)
        v->retain();
    bool handled = false;
    for (NSView* v : subviews) {
        if (!handled && !v->isHidden() && v->performKeyEquivalent(event))
            handled = true;
        v->release();
    }
    return handled;
}

bool NSView::canBecomeKeyView() { return !isHiddenOrHasHiddenAncestor() && acceptsFirstResponder(); }

void NSView::addTrackingArea(NSTrackingArea* area)
{
    // A null or already added area is ignored, so none is retained twice.
    if (!area || std::find(_trackingAreas.begin(), _trackingAreas.end(), area) != _trackingAreas.end())
        return;
    area->retain();
    area->setView(this);
    _trackingAreas.push_back(area);
}

void NSView::removeTrackingArea(NSTrackingArea* area)
{
    auto it = std::find(_trackingAreas.begin(), _trackingAreas.end(), area);
    if (it == _trackingAreas.end())
        return;
    _trackingAreas.erase(it);
    area->setView(nullptr);
    area->release();
}

NSArray* NSView::trackingAreas() const
{
    return static_cast<NSArray*>(
        alloc<NSArray>()
            ->initWithObjects_count(reinterpret_cast<NSObject* const*>(_trackingAreas.data()), _trackingAreas.size())
            ->autorelease());
}

