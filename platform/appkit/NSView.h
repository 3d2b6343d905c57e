#pragma once
// A rectangle of a window that draws itself and receives events. Frames are in the superview's
// coordinates; bounds start at the origin with the frame's size. Views are unflipped (y up)
// unless isFlipped answers true. A view retains its subviews; the last subview is the front one.
#include <string>
#include <vector>

#include "platform/appkit/DisplayList.h"
#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSResponder.h"

class NSArray;
class NSData;
class NSScrollView;
class NSString;
class NSTrackingArea;
class NSWindow;

typedef NSUInteger NSAutoresizingMaskOptions;
enum : NSAutoresizingMaskOptions {
    NSViewNotSizable = 0,
    NSViewMinXMargin = 1,
    NSViewWidthSizable = 2,
    NSViewMaxXMargin = 4,
    NSViewMinYMargin = 8,
    NSViewHeightSizable = 16,
    NSViewMaxYMargin = 32,
};

typedef NSInteger NSWindowOrderingMode;
enum : NSWindowOrderingMode {
    NSWindowBelow = -1,
    NSWindowOut = 0,
    NSWindowAbove = 1,
};

typedef NSUInteger NSFocusRingType;
enum : NSFocusRingType {
    NSFocusRingTypeDefault = 0,
    NSFocusRingTypeNone = 1,
    NSFocusRingTypeExterior = 2,
};

class NSView : public NSResponder {
public:
    static const char* className() { return "NSView"; }

    NSObject* init() override;
    virtual NSView* initWithFrame(NSRect frame);

    NSRect frame() const { return _frame; }
    virtual void setFrame(NSRect frame);
    void setFrameSize(NSSize size);
    void setFrameOrigin(NSPoint origin);
    NSRect bounds() const { return NSMakeRect(0, 0, _frame.size.width, _frame.size.height); }
    // The part of the bounds that the enclosing views let show.
    NSRect visibleRect() const;

    NSView* superview() const { return _superview; }
    // Autoreleased, back to front.
    NSArray* subviews() const;
    std::vector<NSView*> const& subviewList() const { return _subviews; }
    // Adding a view that is already a subview moves it to the front.
    void addSubview(NSView* view);
    void addSubview_positioned_relativeTo(NSView* view, NSWindowOrderingMode place, NSView* other);
    // Releases the view; a subclass may do its own work around it, as in AppKit.
    virtual void removeFromSuperview();
    bool isDescendantOf(NSView* view) const;
    NSWindow* window() const { return _window; }
    NSScrollView* enclosingScrollView() const;
    virtual NSInteger tag() const { return -1; }
    NSView* viewWithTag(NSInteger tag);

    virtual bool isFlipped() const;
    bool isHidden() const { return _hidden; }
    void setHidden(bool hidden);
    bool isHiddenOrHasHiddenAncestor() const;

    // Drawing. A display pass of the window draws the views needing display.
    void setNeedsDisplay(bool flag);
    void setNeedsDisplayInRect(NSRect rect);
    bool needsDisplay() const { return _needsDisplay; }
    virtual void drawRect(NSRect dirtyRect);
    // Marks the view and has the window draw what needs it now.
    void display();
    void displayIfNeeded();
    // In a window that has its window device (also off screen), and not hidden.
    bool canDraw() const;
    // Drawing outside a display pass: what is drawn until unlockFocus is added to the window's
    // display list.
    void lockFocus();
    bool lockFocusIfCanDraw();
    void unlockFocus();
    // Draws the view's tree into a fresh display list and answers it serialised (autoreleased).
    NSData* dataWithPDFInsideRect(NSRect rect);
    // Draws this view and its visible subviews into the current graphics context.
    void drawTreeInto(bool force);

    // Coordinates. A nil view means the window's base coordinates.
    NSPoint convertPoint_fromView(NSPoint point, NSView* view) const;
    NSPoint convertPoint_toView(NSPoint point, NSView* view) const;
    NSRect convertRect_fromView(NSRect rect, NSView* view) const;
    NSRect convertRect_toView(NSRect rect, NSView* view) const;
    // point is in the superview's coordinates; answers the deepest visible view holding it.
    virtual NSView* hitTest(NSPoint point);
    void scrollPoint(NSPoint point);

    NSString* toolTip() const { return _toolTip; }
    void setToolTip(NSString* toolTip);
    NSAutoresizingMaskOptions autoresizingMask() const { return _autoresizingMask; }
    void setAutoresizingMask(NSAutoresizingMaskOptions mask) { _autoresizingMask = mask; }
    void setKeyboardFocusRingNeedsDisplayInRect(NSRect rect);
    NSFocusRingType focusRingType() const { return _focusRingType; }
    virtual void setFocusRingType(NSFocusRingType type) { _focusRingType = type; }

    // Responding.
    virtual bool acceptsFirstMouse(NSEvent* event);
    bool performKeyEquivalent(NSEvent* event) override;
    // Accepts first responder and is not hidden. The key-view loop runs through such views in
    // the order of the view tree (depth first, back to front).
    virtual bool canBecomeKeyView();

    // Tracking areas, retained by the view.
    void addTrackingArea(NSTrackingArea* area);
    void removeTrackingArea(NSTrackingArea* area);
    // Autoreleased.
    NSArray* trackingAreas() const;
    std::vector<NSTrackingArea*> const& trackingAreaList() const { return _trackingAreas; }
    virtual void updateTrackingAreas() {}

    virtual void viewWillMoveToWindow(NSWindow* window) { (void)window; }
    virtual void viewDidMoveToWindow() {}

    // Used by NSWindow for its content view.
    void setWindowOfTree(NSWindow* window);
    NSPoint convertPointToSuperview(NSPoint point) const;
    NSPoint convertPointFromSuperview(NSPoint point) const;

protected:
    ~NSView() override;

private:
    NSPoint toWindow(NSPoint point) const;
    NSPoint fromWindow(NSPoint point) const;
    void detachSubview(NSView* view);

    NSRect _frame;
    NSView* _superview;
    std::vector<NSView*> _subviews;
    NSWindow* _window;
    bool _hidden;
    bool _needsDisplay;
    bool _focusLocked;
    NSString* _toolTip;
    NSAutoresizingMaskOptions _autoresizingMask;
    NSFocusRingType _focusRingType;
    std::vector<NSTrackingArea*> _trackingAreas;
};
