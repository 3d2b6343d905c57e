#pragma once
// What a control shows and how it tracks the mouse. Sizes follow NSFont's metric model.
#include "platform/appkit/NSGeometry.h"
#include "platform/appkit/NSObject.h"
#include "platform/appkit/NSParagraphStyle.h"

class NSAttributedString;
class NSColor;
class NSEvent;
class NSFont;
class NSImage;
class NSMenu;
class NSString;
class NSView;

typedef NSInteger NSControlStateValue;
enum : NSControlStateValue {
    NSControlStateValueMixed = -1,
    NSControlStateValueOff = 0,
    NSControlStateValueOn = 1,
};

typedef NSUInteger NSCellType;
enum : NSCellType {
    NSNullCellType = 0,
    NSTextCellType = 1,
    NSImageCellType = 2,
};

typedef NSUInteger NSLineBreakMode;
enum : NSLineBreakMode {
    NSLineBreakByWordWrapping = 0,
    NSLineBreakByCharWrapping = 1,
    NSLineBreakByClipping = 2,
    NSLineBreakByTruncatingHead = 3,
    NSLineBreakByTruncatingTail = 4,
    NSLineBreakByTruncatingMiddle = 5,
};

typedef NSInteger NSBackgroundStyle;
enum : NSBackgroundStyle {
    NSBackgroundStyleNormal = 0,
    NSBackgroundStyleEmphasized = 1,
    NSBackgroundStyleRaised = 2,
    NSBackgroundStyleLowered = 3,
};

typedef NSUInteger NSControlSize;
enum : NSControlSize {
    NSControlSizeRegular = 0,
    NSControlSizeSmall = 1,
    NSControlSizeMini = 2,
};

typedef NSUInteger NSCellImagePosition;
enum : NSCellImagePosition {
    NSNoImage = 0,
    NSImageOnly = 1,
    NSImageLeft = 2,
    NSImageRight = 3,
    NSImageBelow = 4,
    NSImageAbove = 5,
    NSImageOverlaps = 6,
};

class NSCell : public NSObject {
public:
    static const char* className() { return "NSCell"; }

    // Class-level choice; instancePrefersTrackingUntilMouseUp answers the object's class's (C++
    // class methods do not dispatch, so a subclass overrides both).
    static bool prefersTrackingUntilMouseUp() { return false; }
    virtual bool instancePrefersTrackingUntilMouseUp() const { return prefersTrackingUntilMouseUp(); }

    NSObject* init() override;
    virtual NSCell* initTextCell(NSString* string);
    virtual NSCell* initImageCell(NSImage* image);
    // There is no archive here: a plain init.
    virtual NSCell* initWithCoder(NSObject* coder);
    // A new cell of the object's own class with the same attributes and value, owned by the
    // caller (the zone is ignored). A subclass with fields of its own copies them after the
    // superclass's copy and answers a fresh instance of itself from __allocForCopy.
    virtual NSCell* copyWithZone(void* zone) const;

    // The value: a string, a number or an attributed string.
    NSObject* objectValue() const { return _objectValue; }
    virtual void setObjectValue(NSObject* value);
    // Autoreleased.
    NSString* stringValue() const;
    virtual void setStringValue(NSString* string);
    double doubleValue() const;
    virtual void setDoubleValue(double value);
    NSInteger integerValue() const { return (NSInteger)doubleValue(); }
    int intValue() const { return (int)doubleValue(); }
    // Autoreleased: the value with the cell's font, text colour and alignment unless it is one.
    NSAttributedString* attributedStringValue() const;
    virtual void setAttributedStringValue(NSAttributedString* string);
    NSString* title() const { return stringValue(); }
    virtual void setTitle(NSString* title) { setStringValue(title); }

    NSFont* font() const;
    virtual void setFont(NSFont* font);
    NSTextAlignment alignment() const { return _alignment; }
    void setAlignment(NSTextAlignment alignment) { _alignment = alignment; }
    NSImage* image() const { return _image; }
    virtual void setImage(NSImage* image);
    bool isEnabled() const { return !_disabled; }
    virtual void setEnabled(bool enabled) { _disabled = !enabled; }
    NSControlStateValue state() const { return _state; }
    virtual void setState(NSControlStateValue state);
    bool isHighlighted() const { return _highlighted; }
    void setHighlighted(bool flag) { _highlighted = flag; }
    virtual bool isBordered() const { return _bordered; }
    virtual void setBordered(bool flag) { _bordered = flag; }
    virtual bool isBezeled() const { return _bezeled; }
    virtual void setBezeled(bool flag) { _bezeled = flag; }
    bool isEditable() const { return _editable; }
    virtual void setEditable(bool flag);
    bool isSelectable() const { return _selectable || _editable; }
    virtual void setSelectable(bool flag);
    bool wraps() const { return _wraps; }
    void setWraps(bool flag) { _wraps = flag; }
    bool isContinuous() const { return _continuous; }
    void setContinuous(bool flag) { _continuous = flag; }
    NSInteger tag() const { return _tag; }
    void setTag(NSInteger tag) { _tag = tag; }
    // Not retained: the control owns the cell.
    NSView* controlView() const { return _controlView; }
    void setControlView(NSView* view) { _controlView = view; }
    virtual bool acceptsFirstResponder() const { return _editable || _selectable; }
    NSCellType type() const { return _type; }
    void setType(NSCellType type) { _type = type; }
    // Not retained.
    NSObject* target() const { return _target; }
    void setTarget(NSObject* target) { _target = target; }
    SEL action() const { return _action; }
    void setAction(SEL action) { _action = action; }
    bool isScrollable() const { return _scrollable; }
    void setScrollable(bool flag) { _scrollable = flag; }
    // Retained.
    NSMenu* menu() const { return _menu; }
    void setMenu(NSMenu* menu);
    NSLineBreakMode lineBreakMode() const { return _lineBreakMode; }
    void setLineBreakMode(NSLineBreakMode mode) { _lineBreakMode = mode; }
    bool usesSingleLineMode() const { return _usesSingleLineMode; }
    void setUsesSingleLineMode(bool flag) { _usesSingleLineMode = flag; }
    NSUInteger focusRingType() const { return _focusRingType; }
    void setFocusRingType(NSUInteger type) { _focusRingType = type; }
    virtual bool allowsMixedState() const { return _allowsMixedState; }
    virtual void setAllowsMixedState(bool flag) { _allowsMixedState = flag; }
    NSBackgroundStyle backgroundStyle() const { return _backgroundStyle; }
    void setBackgroundStyle(NSBackgroundStyle style) { _backgroundStyle = style; }
    NSControlSize controlSize() const { return _controlSize; }
    void setControlSize(NSControlSize size) { _controlSize = size; }

    // Text size for the value, wrapped at the bounds' width when the cell wraps.
    virtual NSSize cellSizeForBounds(NSRect bounds);
    NSSize cellSize() { return cellSizeForBounds(NSMakeRect(0, 0, 1e9, 1e9)); }
    virtual NSRect titleRectForBounds(NSRect bounds);
    virtual NSRect drawingRectForBounds(NSRect bounds) { return titleRectForBounds(bounds); }
    virtual NSRect imageRectForBounds(NSRect bounds) { return bounds; }
    virtual void drawWithFrame_inView(NSRect frame, NSView* view);
    virtual void drawInteriorWithFrame_inView(NSRect frame, NSView* view);

    // Follows the pointer through queued mouse events until the mouse goes up (or no event is
    // left); an event that is already a mouse up ends it at once. Answers whether it went up
    // inside the cell's frame.
    virtual bool trackMouse_inRect_ofView_untilMouseUp(NSEvent* event, NSRect frame, NSView* view, bool untilMouseUp);
    virtual bool startTrackingAt_inView(NSPoint point, NSView* view);
    virtual bool continueTracking_at_inView(NSPoint last, NSPoint current, NSView* view);
    virtual void stopTracking_at_inView_mouseIsUp(NSPoint last, NSPoint stop, NSView* view, bool up);

protected:
    ~NSCell() override;
    // A fresh, uninitialised instance of the object's class for copyWithZone.
    virtual NSCell* __allocForCopy() const;

    NSObject* _objectValue;
    NSFont* _font;
    NSImage* _image;
    NSTextAlignment _alignment;
    NSControlStateValue _state;
    NSView* _controlView;
    NSInteger _tag;
    bool _disabled;
    bool _highlighted;
    bool _bordered;
    bool _bezeled;
    bool _editable;
    bool _selectable;
    bool _wraps;
    bool _continuous;
    NSCellType _type;
    NSObject* _target;
    SEL _action;
    bool _scrollable;
    NSMenu* _menu;
    NSLineBreakMode _lineBreakMode;
    bool _usesSingleLineMode;
    NSUInteger _focusRingType;
    bool _allowsMixedState;
    NSBackgroundStyle _backgroundStyle;
    NSControlSize _controlSize;
};
