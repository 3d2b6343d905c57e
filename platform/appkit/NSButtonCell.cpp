/*
 * Gives a cell button behaviour: push, toggle, switch and radio types, a key equivalent matched
 * against key events, a state cycle that may include mixed, and its own sizing and drawing.
 * setButtonType makes switch and radio cells borderless and naturally aligned. Sizing, title
 * placement and drawing all branch on that type and on the bordered flag, so the 20-point check
 * area and the 14-by-2 title inset line up with the extra size cellSizeForBounds adds. Drawing
 * paints the bezel first when the cell is bordered, then the interior's check box, image and
 * title.
 */
#include "platform/appkit/NSButtonCell.h"

#include <algorithm>

#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSBezierPath.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSView.h"

NSCell* NSButtonCell::initTextCell(NSString* string)
{
    // Runs the superclass setup first, which stores the title; the button defaults are set only
    // when that succeeds.
    if (!NSCell::initTextCell(string))
        return nullptr;
    _bordered = true;
    _bezelStyle = NSBezelStyleRounded;
    _imagePosition = NSNoImage;
    // The key equivalent starts as an owned empty string, which setKeyEquivalent and
    // matchesKeyEquivalent use without a null check.
    _keyEquivalent = alloc<NSString>()->initWithUTF8String("");
    _alignment = NSTextAlignmentCenter;
    return this;
}

NSButtonCell::~NSButtonCell()
{
    if (_keyEquivalent)
        _keyEquivalent->release();
    if (_alternateImage)
        _alternateImage->release();
}

void NSButtonCell::setAlternateImage(NSImage* image)
{
    // Retaining the new image before releasing the old one keeps it alive when the same image is
    // passed again.
    if (image)
        image->retain();
    if (_alternateImage)
        _alternateImage->release();
    _alternateImage = image;
}

void NSButtonCell::setButtonType(NSButtonType type)
{
    _buttonType = type;
    // Check boxes and radio buttons draw their own box instead of a bezel, so the border is
    // dropped; other types keep whatever border was set before.
    if (type == NSButtonTypeSwitch || type == NSButtonTypeRadio) {
        _bordered = false;
        _alignment = NSTextAlignmentNatural;
    }
}

void NSButtonCell::setState(NSControlStateValue state)
{
    // When mixed is not allowed, any negative state is turned into on before the superclass
    // normalises it, so -1 becomes on; 2 still becomes on and 0 stays off.
    NSCell::setState(state < 0 && !_allowsMixed ? NSControlStateValueOn : state);
}

// Hands out a new string rather than the stored one, so callers cannot change the cell's key
// equivalent through it.
NSString* NSButtonCell::keyEquivalent() const { return NSString::stringWithString(_keyEquivalent); }

void NSButtonCell::setKeyEquivalent(NSString* key)
{
    // A null key is stored as an empty string, which makes matchesKeyEquivalent always answer
    // false.
    NSString* k = alloc<NSString>()->initWithString(key ? key : NSString::string());
    _keyEquivalent->release();
    _keyEquivalent = k;
}

bool NSButtonCell::togglesState() const
{
    // Momentary types fall to the default and never change state on a click.
    switch (_buttonType) {
    case NSButtonTypePushOnPushOff:
    case NSButtonTypeToggle:
    case NSButtonTypeSwitch:
    case NSButtonTypeRadio:
    case NSButtonTypeOnOff:
        return true;
    default:
        return false;
    }
}

NSControlStateValue NSButtonCell::nextState() const
{
    // Answers on even when already on, so clicking a radio button never turns it off.
    if (_buttonType == NSButtonTypeRadio)
        return NSControlStateValueOn;
    if (_allowsMixed) {
        if (_state == NSControlStateValueOn)
            return NSControlStateValueOff;
        if (_state == NSControlStateValueOff)
            return NSControlStateValueMixed;
        return NSControlStateValueOn;
    }
    return _state == NSControlStateValueOn ? NSControlStateValueOff : NSControlStateValueOn;
}

bool NSButtonCell::matchesKeyEquivalent(NSEvent* event) const
{
    // Only key-down events are considered, and an empty key equivalent never matches.
    if (!event || event->type() != NSEventTypeKeyDown || _keyEquivalent->length() == 0)
        return false;
    // Prefers the characters with modifiers ignored and falls back to the typed characters when
    // those are absent.
    NSString* chars = event->charactersIgnoringModifiers() ? event->charactersIgnoringModifiers() : event->characters();
    const NSEventModifierFlags relevant =
        NSEventModifierFlagShift | NSEventModifierFlagControl | NSEventModifierFlagOption | NSEventModifierFlagCommand;
    // Only the shift, control, option and command bits must agree exactly, and other flag bits are
    // ignored. For a key "s" with mask command, command-s matches but command-shift-s does not.
    return chars && chars->isEqualToString(_keyEquivalent) && (event->modifierFlags() & relevant) == (_keyMask & relevant);
}

NSSize NSButtonCell::cellSizeForBounds(NSRect)
{
    NSFont* f = font();
    NSSize text = NSMakeSize(NSFont::advanceOfUnits(stringValue()->length(), f->pointSize()), f->lineHeight());
    if (_buttonType == NSButtonTypeSwitch || _buttonType == NSButtonTypeRadio)
        return NSMakeSize(20 + text.width, std::max<CGFloat>(text.height, 18));
    // An image-only button without an image falls through to the text-based sizes.
    if (_imagePosition == NSImageOnly && _image) {
        NSSize s = _image->size();
        return _bordered ? NSMakeSize(s.width + 8, s.height + 8) : s;
    }
    // The 28 and 4 match the 14-by-2 inset that titleRectForBounds takes off each side: a 40 x 15
    // title gives 68 x 19.
    if (_bordered)
        return NSMakeSize(text.width + 28, text.height + 4);
    return text;
}

NSRect NSButtonCell::titleRectForBounds(NSRect bounds)
{
    // The title starts right of the 20-point box area; its width is clamped at zero for frames
    // narrower than that.
    if (_buttonType == NSButtonTypeSwitch || _buttonType == NSButtonTypeRadio)
        return NSMakeRect(bounds.origin.x + 20, bounds.origin.y, std::max<CGFloat>(0, bounds.size.width - 20), bounds.size.height);
    if (_bordered)
        return NSInsetRect(bounds, 14, 2);
    return bounds;
}

void NSButtonCell::drawWithFrame_inView(NSRect frame, NSView* view)
{
    if (isBordered())
        drawBezelWithFrame_inView(frame, view);
    drawInteriorWithFrame_inView(frame, view);
}

void NSButtonCell::drawInteriorWithFrame_inView(NSRect frame, NSView* view)
{
    if (_buttonType == NSButtonTypeSwitch || _buttonType == NSButtonTypeRadio) {
        // A 14-point box sits 2 in from the left and is centred vertically: in a 20-high frame it
        // starts 3 down.
        NSRect box = NSMakeRect(frame.origin.x + 2, frame.origin.y + (frame.size.height - 14) / 2, 14, 14);
        NSColor::controlTextColor()->set();
        if (_buttonType == NSButtonTypeRadio)
            NSBezierPath::bezierPathWithOvalInRect(box)->stroke();
        else
            NSFrameRect(box);
        // On fills an 8 x 8 square inset 3 from the box; mixed draws an 8 x 2 bar 6 down, centred
        // in the 14-point box.
        if (_state == NSControlStateValueOn)
            NSRectFill(NSInsetRect(box, 3, 3));
        else if (_state == NSControlStateValueMixed)
            NSRectFill(NSMakeRect(box.origin.x + 3, box.origin.y + 6, 8, 2));
    }
    // The image is centred over the whole frame for any position other than none; only image-only
    // suppresses the title.
    if (_image && _imagePosition != NSNoImage)
        drawImage_withFrame_inView(_image, frame, view);
    if (_imagePosition != NSImageOnly)
        drawTitle_withFrame_inView(attributedStringValue(), titleRectForBounds(frame), view);
}

void NSButtonCell::drawBezelWithFrame_inView(NSRect frame, NSView*)
{
    (_highlighted ? NSColor::lightGrayColor() : NSColor::whiteColor())->setFill();
    NSRectFill(frame);
    NSColor::grayColor()->setFill();
    NSFrameRect(frame);
}

NSRect NSButtonCell::drawTitle_withFrame_inView(NSAttributedString* title, NSRect frame, NSView*)
{
    if (!title)
        return NSZeroRect;
    NSSize s = title->size();
    NSRect r = NSMakeRect(frame.origin.x, frame.origin.y + (frame.size.height - s.height) / 2,
                          std::min(s.width, frame.size.width), s.height);
    // Example: a title 60 wide in a frame 100 wide moves 20 right when centred and 40 when
    // right-aligned. A wider title gets no offset, and every other alignment stays at the left
    // edge.
    if (_alignment == NSTextAlignmentCenter)
        r.origin.x += std::max<CGFloat>(0, (frame.size.width - s.width) / 2);
    else if (_alignment == NSTextAlignmentRight)
        r.origin.x += std::max<CGFloat>(0, frame.size.width - s.width);
    title->drawInRect(r);
    return r;
}

void NSButtonCell::drawImage_withFrame_inView(NSImage* image, NSRect frame, NSView*)
{
    if (!image)
        return;
    NSSize s = image->size();
    // The image keeps its own size and is centred, so a larger image spills over the frame on
    // every side.
    NSRect r = NSMakeRect(frame.origin.x + (frame.size.width - s.width) / 2, frame.origin.y + (frame.size.height - s.height) / 2,
                          s.width, s.height);
    // Disabled cells draw the image at half opacity.
    image->drawInRect_fromRect_operation_fraction_respectFlipped_hints(r, NSZeroRect, NSCompositingOperationSourceOver,
                                                                       _disabled ? 0.5 : 1.0, true, nullptr);
}
