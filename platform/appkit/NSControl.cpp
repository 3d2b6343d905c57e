/*
 * Forwards most control state (enabled, tag, font, alignment, values) to the cell, with fixed
 * defaults when there is no cell. Actions go out through the shared application. initWithFrame
 * builds the cell from instanceCellClass, and setCell keeps it retained with its control view
 * pointing back. Mouse tracking and performClick both end in sendAction_to with the stored action
 * and target.
 */
#include "platform/appkit/NSControl.h"

#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSString.h"

Class NSControl::cellClass() { return classOf<NSCell>(); }

NSView* NSControl::initWithFrame(NSRect frame)
{
    if (!NSView::initWithFrame(frame))
        return nullptr;
    // class_createInstance gives an uninitialised cell; initTextCell with an empty string finishes
    // it, and a nil result leaves the control without a cell.
    NSCell* cell = static_cast<NSCell*>(class_createInstance(instanceCellClass()));
    if (cell)
        cell = cell->initTextCell(NSString::string());
    if (cell) {
        setCell(cell);
        // setCell retained the cell, so dropping the creation reference leaves the control holding
        // the only one.
        cell->release();
    }
    return this;
}

NSControl::~NSControl()
{
    if (_cell) {
        // The back pointer is cleared before release, in case something else still retains the
        // cell.
        _cell->setControlView(nullptr);
        _cell->release();
    }
}

void NSControl::setCell(NSCell* cell)
{
    if (cell == _cell)
        return;
    if (cell) {
        // The new cell is retained before the old one is released; the early return above means
        // both are never the same cell.
        cell->retain();
        cell->setControlView(this);
    }
    if (_cell) {
        _cell->setControlView(nullptr);
        _cell->release();
    }
    _cell = cell;
    setNeedsDisplay(true);
}

void NSControl::setEnabled(bool enabled)
{
    // The flag is stored even when a cell exists, so isEnabled still answers the last setting if
    // the cell is later removed.
    _disabledWithoutCell = !enabled;
    if (_cell)
        _cell->setEnabled(enabled);
    setNeedsDisplay(true);
}

bool NSControl::sendAction_to(SEL action, NSObject* target)
{
    // A null selector sends nothing and reports false.
    if (action.isNull())
        return false;
    return NSApplication::sharedApplication()->sendAction_to_from(action, target, this);
}

void NSControl::performClick(NSObject*)
{
    if (isEnabled())
        sendAction_to(_action, _target);
}

void NSControl::setTag(NSInteger tag)
{
    if (_cell)
        _cell->setTag(tag);
}

// Without a cell the font is the system font of size 0.
NSFont* NSControl::font() const { return _cell ? _cell->font() : NSFont::systemFontOfSize(0); }

void NSControl::setFont(NSFont* font)
{
    if (_cell)
        _cell->setFont(font);
    setNeedsDisplay(true);
}

NSTextAlignment NSControl::alignment() const { return _cell ? _cell->alignment() : NSTextAlignmentNatural; }

void NSControl::setAlignment(NSTextAlignment alignment)
{
    if (_cell)
        _cell->setAlignment(alignment);
    setNeedsDisplay(true);
}

NSString* NSControl::stringValue() const { return _cell ? _cell->stringValue() : NSString::string(); }

void NSControl::setStringValue(NSString* string)
{
    if (_cell)
        _cell->setStringValue(string);
}

NSAttributedString* NSControl::attributedStringValue() const { return _cell ? _cell->attributedStringValue() : nullptr; }

void NSControl::setAttributedStringValue(NSAttributedString* string)
{
    if (_cell)
        _cell->setAttributedStringValue(string);
}

// Without a cell this reads 0; intValue and integerValue truncate this double.
double NSControl::doubleValue() const { return _cell ? _cell->doubleValue() : 0; }

void NSControl::setDoubleValue(double value)
{
    if (_cell)
        _cell->setDoubleValue(value);
}

NSObject* NSControl::objectValue() const { return _cell ? _cell->objectValue() : nullptr; }

void NSControl::setObjectValue(NSObject* value)
{
    if (_cell)
        _cell->setObjectValue(value);
}

void NSControl::setContinuous(bool flag)
{
    if (_cell)
        _cell->setContinuous(flag);
}

void NSControl::sizeToFit()
{
    // Without a cell the frame stays unchanged.
    if (_cell)
        setFrameSize(_cell->cellSize());
}

// Disabled or cell-less controls never take focus, whatever the cell says.
bool NSControl::acceptsFirstResponder() { return isEnabled() && _cell && _cell->acceptsFirstResponder(); }

void NSControl::drawRect(NSRect)
{
    if (_cell)
        _cell->drawWithFrame_inView(bounds(), this);
}

void NSControl::mouseDown(NSEvent* event)
{
    if (!isEnabled() || !_cell)
        return;
    // The action may release the control, so it is retained for the tracking and the send.
    retain();
    // The action goes only when the cell's tracking answers true.
    if (_cell->trackMouse_inRect_ofView_untilMouseUp(event, bounds(), this, true))
        sendAction_to(_action, _target);
    release();
}
