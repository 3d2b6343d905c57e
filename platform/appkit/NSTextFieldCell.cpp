/*
 * Implements a cell that keeps retained text and background colours, draws background, frame and
 * title, and sizes itself around its text. horizontalInset and verticalInset grow when bordered or
 * bezeled. They feed both cellSizeForBounds and titleRectForBounds, so the measured size and the
 * drawn title area agree.
 */
#include "platform/appkit/NSTextFieldCell.h"

#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSMutableAttributedString.h"

NSCell* NSTextFieldCell::initTextCell(NSString* string)
{
    if (!NSCell::initTextCell(string))
        return nullptr;
    // Both colours are retained here and released in the destructor; the setters keep that
    // balance.
    _textColor = static_cast<NSColor*>(NSColor::controlTextColor()->retain());
    _backgroundColor = static_cast<NSColor*>(NSColor::textBackgroundColor()->retain());
    return this;
}

NSCell* NSTextFieldCell::copyWithZone(void* zone) const
{
    NSTextFieldCell* c = static_cast<NSTextFieldCell*>(NSCell::copyWithZone(zone));
    // The copy may be of a class that is no text field cell only if a subclass says so.
    if (NSTextFieldCell* t = dynamic_cast<NSTextFieldCell*>(static_cast<NSCell*>(c))) {
        // The copy takes its own retain on each colour, since both cells release them in their
        // destructors.
        t->_textColor = _textColor ? static_cast<NSColor*>(_textColor->retain()) : nullptr;
        t->_backgroundColor = _backgroundColor ? static_cast<NSColor*>(_backgroundColor->retain()) : nullptr;
        t->_drawsBackground = _drawsBackground;
        t->_bezelStyle = _bezelStyle;
    }
    return c;
}

NSTextFieldCell::~NSTextFieldCell()
{
    if (_textColor)
        _textColor->release();
    if (_backgroundColor)
        _backgroundColor->release();
}

void NSTextFieldCell::setTextColor(NSColor* color)
{
    // Retaining before releasing keeps the colour alive when the same one is set again.
    if (color)
        color->retain();
    if (_textColor)
        _textColor->release();
    _textColor = color;
}

void NSTextFieldCell::setBackgroundColor(NSColor* color)
{
    if (color)
        color->retain();
    if (_backgroundColor)
        _backgroundColor->release();
    _backgroundColor = color;
}

NSSize NSTextFieldCell::cellSizeForBounds(NSRect bounds)
{
    CGFloat h = horizontalInset(), v = verticalInset();
    NSRect inner = bounds;
    // A width of 1e8 or more counts as unbounded and is left alone. Example: bordered, 100 wide:
    // text wraps at 92, and an 80 by 14 text gives a cell of 88 by 18.
    if (bounds.size.width < 1e8)
        inner.size.width -= 2 * h;
    NSSize text = NSCell::cellSizeForBounds(inner);
    return NSMakeSize(text.width + 2 * h, text.height + 2 * v);
}

NSRect NSTextFieldCell::titleRectForBounds(NSRect bounds) { return NSInsetRect(bounds, horizontalInset(), verticalInset()); }

void NSTextFieldCell::drawWithFrame_inView(NSRect frame, NSView* view)
{
    if (_drawsBackground && _backgroundColor) {
        _backgroundColor->setFill();
        NSRectFill(frame);
    }
    // Bezeled fields get the same grey frame as bordered ones; bezelStyle plays no part in
    // drawing.
    if (_bordered || _bezeled) {
        NSColor::grayColor()->setFill();
        NSFrameRect(frame);
    }
    drawInteriorWithFrame_inView(frame, view);
}

void NSTextFieldCell::drawInteriorWithFrame_inView(NSRect frame, NSView*)
{
    NSAttributedString* value = attributedStringValue();
    // The text colour is laid over plain values only, and only while enabled; an attributed object
    // value keeps its own colours.
    if (_textColor && !dynamic_cast<NSAttributedString*>(_objectValue) && isEnabled()) {
        // The mutable copy is owned here and released right after drawing.
        NSMutableAttributedString* m = value->mutableCopy();
        m->addAttribute_value_range(NSForegroundColorAttributeName, _textColor, NSMakeRange(0, m->length()));
        m->drawInRect(titleRectForBounds(frame));
        m->release();
        return;
    }
    value->drawInRect(titleRectForBounds(frame));
}
