/*
 * Holds a control's value and display attributes, and draws and tracks them. The value is one
 * retained object, a string, number or attributed string, and each typed getter converts from
 * whatever is stored. Value setters store copies and mark the control view for redisplay. Font,
 * image and menu are retained, while the control view and target are plain pointers. Mouse
 * tracking reads queued events through the shared application and calls the start, continue and
 * stop hooks in that order; subclasses can override each hook.
 */
#include "platform/appkit/NSCell.h"

#include <cstdio>
#include <cstdlib>

#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSMenu.h"
#include "platform/appkit/NSMutableParagraphStyle.h"
#include "platform/appkit/NSNumber.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSView.h"

// A plain init makes a text cell with an empty string, so every init path runs initTextCell's
// defaults.
NSObject* NSCell::init() { return initTextCell(NSString::string()); }

NSCell* NSCell::initTextCell(NSString* string)
{
    if (!NSObject::init())
        return nullptr;
    _alignment = NSTextAlignmentNatural;
    _type = NSTextCellType;
    _lineBreakMode = NSLineBreakByWordWrapping;
    // Goes through setStringValue, so a null title becomes an empty string and the value is never
    // null after init.
    setStringValue(string);
    return this;
}

NSCell* NSCell::initImageCell(NSImage* image)
{
    if (!initTextCell(NSString::string()))
        return nullptr;
    setImage(image);
    return this;
}

NSCell* NSCell::initWithCoder(NSObject*) { return static_cast<NSCell*>(init()); }

NSCell* NSCell::__allocForCopy() const { return alloc<NSCell>(); }

NSCell* NSCell::copyWithZone(void*) const
{
    // __allocForCopy is virtual, so a subclass gets an instance of its own class; the new cell
    // does not go through init, so every field it needs is assigned here.
    NSCell* c = __allocForCopy();
    // Object fields are retained and shared rather than duplicated, so the copy and the original
    // hold the same value, font, image and menu.
    c->_objectValue = _objectValue ? _objectValue->retain() : nullptr;
    c->_font = _font ? static_cast<NSFont*>(_font->retain()) : nullptr;
    c->_image = _image ? static_cast<NSImage*>(_image->retain()) : nullptr;
    c->_alignment = _alignment;
    c->_state = _state;
    // The control view and target are copied as plain pointers, matching the original's non-owning
    // references.
    c->_controlView = _controlView;
    c->_tag = _tag;
    c->_disabled = _disabled;
    c->_highlighted = _highlighted;
    c->_bordered = _bordered;
    c->_bezeled = _bezeled;
    c->_editable = _editable;
    c->_selectable = _selectable;
    c->_wraps = _wraps;
    c->_continuous = _continuous;
    c->_type = _type;
    c->_target = _target;
    c->_action = _action;
    c->_scrollable = _scrollable;
    c->_menu = _menu ? static_cast<NSMenu*>(_menu->retain()) : nullptr;
    c->_lineBreakMode = _lineBreakMode;
    c->_usesSingleLineMode = _usesSingleLineMode;
    c->_focusRingType = _focusRingType;
    c->_allowsMixedState = _allowsMixedState;
    c->_backgroundStyle = _backgroundStyle;
    c->_controlSize = _controlSize;
    return c;
}

void NSCell::setMenu(NSMenu* menu)
{
    // Retain before release, so passing the current menu again does not free it.
    if (menu)
        menu->retain();
    if (_menu)
        _menu->release();
    _menu = menu;
}

NSCell::~NSCell()
{
    if (_menu)
        _menu->release();
    if (_objectValue)
        _objectValue->release();
    if (_font)
        _font->release();
    if (_image)
        _image->release();
}

void NSCell::setObjectValue(NSObject* value)
{
    // Same retain-then-release order as the other setters; a new value also marks the control view
    // for redisplay when there is one.
    if (value)
        value->retain();
    if (_objectValue)
        _objectValue->release();
    _objectValue = value;
    if (_controlView)
        _controlView->setNeedsDisplay(true);
}

NSString* NSCell::stringValue() const
{
    // Checked in the order string, number, attributed string; any other value or null reads as an
    // empty string.
    if (NSString* s = dynamic_cast<NSString*>(_objectValue))
        return s;
    if (NSNumber* n = dynamic_cast<NSNumber*>(_objectValue))
        return n->stringValue();
    if (NSAttributedString* a = dynamic_cast<NSAttributedString*>(_objectValue))
        return a->string();
    return NSString::string();
}

void NSCell::setStringValue(NSString* string)
{
    // Stores its own copy, so later changes to a mutable argument do not reach the cell; the local
    // reference is released because setObjectValue keeps its own retain.
    NSString* copy = alloc<NSString>()->initWithString(string ? string : NSString::string());
    setObjectValue(copy);
    copy->release();
}

double NSCell::doubleValue() const
{
    // Numbers convert directly. Anything else goes through the string value and strtod, which
    // reads a leading number: "12.5px" gives 12.5 and "abc" gives 0.
    if (NSNumber* n = dynamic_cast<NSNumber*>(_objectValue))
        return n->doubleValue();
    NSString* s = stringValue();
    const char* text = s ? s->UTF8String() : nullptr;
    return text ? std::strtod(text, nullptr) : 0;
}

void NSCell::setDoubleValue(double value) { setObjectValue(NSNumber::numberWithDouble(value)); }

NSAttributedString* NSCell::attributedStringValue() const
{
    // An attributed value is returned as is, so its own attributes win over the cell's font,
    // colour and alignment.
    if (NSAttributedString* a = dynamic_cast<NSAttributedString*>(_objectValue))
        return a;
    NSMutableParagraphStyle* style = static_cast<NSMutableParagraphStyle*>(alloc<NSMutableParagraphStyle>()->init());
    style->setAlignment(_alignment);
    // Disabled cells use the fainter control text colour, alpha 0.25 against 0.85.
    NSColor* color = _disabled ? NSColor::disabledControlTextColor() : NSColor::controlTextColor();
    NSDictionary* attributes = NSDictionary::dictionaryWithPairs(
        {{NSFontAttributeName, font()}, {NSForegroundColorAttributeName, color}, {NSParagraphStyleAttributeName, style}});
    style->release();
    return static_cast<NSAttributedString*>(
        alloc<NSAttributedString>()->initWithString_attributes(stringValue(), attributes)->autorelease());
}

void NSCell::setAttributedStringValue(NSAttributedString* string)
{
    NSAttributedString* copy = alloc<NSAttributedString>()->initWithAttributedString(string);
    setObjectValue(copy);
    copy->release();
}

NSFont* NSCell::font() const { return _font ? _font : NSFont::systemFontOfSize(NSFont::systemFontSize()); }

void NSCell::setFont(NSFont* font)
{
    if (font)
        font->retain();
    if (_font)
        _font->release();
    _font = font;
}

void NSCell::setImage(NSImage* image)
{
    if (image)
        image->retain();
    if (_image)
        _image->release();
    _image = image;
}

void NSCell::setState(NSControlStateValue state)
{
    // Clamps any integer to the three states: -3 becomes mixed, 5 becomes on and 0 stays off.
    _state = state < 0 ? NSControlStateValueMixed : (state > 0 ? NSControlStateValueOn : NSControlStateValueOff);
    if (_controlView)
        _controlView->setNeedsDisplay(true);
}

void NSCell::setEditable(bool flag) { _editable = flag; }
void NSCell::setSelectable(bool flag) { _selectable = flag; }

NSSize NSCell::cellSizeForBounds(NSRect bounds)
{
    NSAttributedString* a = attributedStringValue();
    // Widths of 1e8 or more count as unbounded, which is how cellSize's 1e9 bounds get the
    // unwrapped size; otherwise a wrapping cell breaks lines at the bounds' width.
    if (!_wraps || bounds.size.width >= 1e8)
        return a->size();
    return font()->sizeOfText(a->units(), bounds.size.width);
}

NSRect NSCell::titleRectForBounds(NSRect bounds) { return bounds; }

void NSCell::drawWithFrame_inView(NSRect frame, NSView* view) { drawInteriorWithFrame_inView(frame, view); }

void NSCell::drawInteriorWithFrame_inView(NSRect frame, NSView*)
{
    // An image fills the image rect and the title is then not drawn.
    if (_image)
        _image->drawInRect(imageRectForBounds(frame));
    else
        attributedStringValue()->drawInRect(titleRectForBounds(frame));
}

bool NSCell::startTrackingAt_inView(NSPoint, NSView*) { return true; }
bool NSCell::continueTracking_at_inView(NSPoint, NSPoint, NSView*) { return true; }
void NSCell::stopTracking_at_inView_mouseIsUp(NSPoint, NSPoint, NSView*, bool) {}

bool NSCell::trackMouse_inRect_ofView_untilMouseUp(NSEvent* event, NSRect frame, NSView* view, bool)
{
    // Without an event or a view there is nothing to track, and the click counts as outside.
    if (!event || !view)
        return false;
    NSApplication* app = NSApplication::sharedApplication();
    // A null view means the point is converted from window coordinates into the view's.
    NSPoint start = view->convertPoint_fromView(event->locationInWindow(), nullptr);
    NSPoint last = start;
    bool inside = NSMouseInRect(start, frame, view->isFlipped());
    // A mouse-up passed in directly ends tracking at once: only stopTracking runs, and the answer
    // is whether that point is inside.
    if (event->type() == NSEventTypeLeftMouseUp) {
        stopTracking_at_inView_mouseIsUp(start, start, view, true);
        return inside;
    }
    // The highlight follows whether the pointer is over the frame, so the bezel draws pressed only
    // while the pointer is inside.
    _highlighted = inside;
    startTrackingAt_inView(start, view);
    bool up = false;
    // Headless there is no one to wait for: the press ends with the queued events.
    while (NSEvent* e = app->nextEventMatchingMask_untilDate_inMode_dequeue(NSEventMaskLeftMouseUp | NSEventMaskLeftMouseDragged,
                                                                           nullptr, nullptr, true)) {
        NSPoint p = view->convertPoint_fromView(e->locationInWindow(), nullptr);
        // Each event updates inside, so the final answer depends on the position of the mouse-up
        // itself.
        inside = NSMouseInRect(p, frame, view->isFlipped());
        _highlighted = inside;
        if (e->type() == NSEventTypeLeftMouseUp) {
            // stopTracking gets the last drag position and the mouse-up position.
            stopTracking_at_inView_mouseIsUp(last, p, view, true);
            up = true;
            break;
        }
        continueTracking_at_inView(last, p, view);
        last = p;
    }
    // The highlight is cleared and the view redrawn whether the loop ended on a mouse-up or ran
    // out of events.
    _highlighted = false;
    view->setNeedsDisplay(true);
    // Running out of events without a mouse-up counts as a miss even if the pointer was inside.
    return up && inside;
}
