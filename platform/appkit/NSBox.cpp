/*
 * Draws one of three box styles from the view's bounds. Custom boxes fill and frame with their own
 * colours, and separators draw a one-unit line across the middle. Other types frame the bounds
 * with the title cell laid over the top edge. The box retains its colours and releases them when
 * they are replaced or when it goes.
 */
#include "platform/appkit/NSBox.h"

#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTextFieldCell.h"

NSView* NSBox::initWithFrame(NSRect frame)
{
    if (!NSView::initWithFrame(frame))
        return nullptr;
    _titleCell = static_cast<NSTextFieldCell*>(alloc<NSTextFieldCell>()->initTextCell(NSString::string()));
    _borderColor = static_cast<NSColor*>(NSColor::grayColor()->retain());
    return this;
}

NSBox::~NSBox()
{
    if (_titleCell)
        _titleCell->release();
    if (_fillColor)
        _fillColor->release();
    if (_borderColor)
        _borderColor->release();
}

void NSBox::setBoxType(NSBoxType type)
{
    _boxType = type;
    setNeedsDisplay(true);
}

NSString* NSBox::title() const { return _titleCell->stringValue(); }

void NSBox::setTitle(NSString* title)
{
    _titleCell->setStringValue(title);
    setNeedsDisplay(true);
}

void NSBox::setFillColor(NSColor* color)
{
    // Retains before releasing, so that setting the current colour again does not free it.
    if (color)
        color->retain();
    if (_fillColor)
        _fillColor->release();
    _fillColor = color;
}

void NSBox::setBorderColor(NSColor* color)
{
    if (color)
        color->retain();
    if (_borderColor)
        _borderColor->release();
    _borderColor = color;
}

NSRect NSBox::titleRect() const
{
    if (title()->length() == 0)
        return NSZeroRect;
    NSSize s = _titleCell->cellSize();
    NSRect b = bounds();
    // Inset 8 from the left and flush with the top: bounds 100 tall and a title 16 tall give y 84.
    return NSMakeRect(b.origin.x + 8, NSMaxY(b) - s.height, s.width, s.height);
}

void NSBox::drawRect(NSRect)
{
    NSRect b = bounds();
    if (_boxType == NSBoxCustom) {
        if (_fillColor) {
            _fillColor->setFill();
            NSRectFill(b);
        }
        if (_borderColor) {
            _borderColor->setFill();
            NSFrameRect(b);
        }
        return;
    }
    if (_boxType == NSBoxSeparator) {
        _borderColor->setFill();
        NSRectFill(NSMakeRect(b.origin.x, NSMidY(b), b.size.width, 1));
        return;
    }
    NSRect t = titleRect();
    NSRect border = b;
    // Lowers the top edge by half the title's height so that it runs through the title's middle;
    // with the numbers above, the border's top is at 92.
    if (t.size.height > 0)
        border.size.height -= t.size.height / 2;
    _borderColor->setFill();
    NSFrameRect(border);
    if (t.size.height > 0)
        _titleCell->drawInteriorWithFrame_inView(t, this);
}
