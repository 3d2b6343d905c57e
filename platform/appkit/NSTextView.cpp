/*
 * Implements a text view as a UTF-16 buffer (_units) with one selected range. Typed, pasted and
 * deleted text goes through changeText, and caret steps and deletions use __characters so that no
 * composed character is split. keyDown gathers plain characters and turns control characters and
 * arrow keys into commands; doCommandBySelector offers each command to the delegate before acting.
 * In a field editor, Return, Tab and back-tab go to endFieldEditing, which resigns first
 * responder, so resignFirstResponder sends textDidEndEditing:, and then moves focus. The delegate
 * is not retained, and methods calling out to it retain this view around the calls.
 */
#include "platform/appkit/NSTextView.h"

#include <algorithm>

#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSMutableParagraphStyle.h"
#include "platform/appkit/NSNotification.h"
#include "platform/appkit/NSPasteboard.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTextContainer.h"
#include "platform/appkit/NSTextViewDelegate.h"
#include "platform/appkit/NSValue.h"
#include "platform/appkit/NSWindow.h"

NSView* NSTextView::initWithFrame(NSRect frame)
{
    if (!NSView::initWithFrame(frame))
        return nullptr;
    _editable = true;
    _selectable = true;
    _drawsBackground = true;
    _alignment = NSTextAlignmentNatural;
    // Owned here and released in the destructor.
    _textContainer = static_cast<NSTextContainer*>(alloc<NSTextContainer>()->init());
    _textContainer->setContainerSize(frame.size);
    _textContainer->setWidthTracksTextView(true);
    _maxSize = frame.size;
    _minSize = frame.size;
    return this;
}

NSTextView::~NSTextView()
{
    if (_font)
        _font->release();
    if (_textColor)
        _textColor->release();
    if (_backgroundColor)
        _backgroundColor->release();
    if (_textContainer)
        _textContainer->release();
}

// Copies the buffer, so later edits leave a string already returned unchanged.
NSString* NSTextView::string() const { return NSString::stringWithCharacters_length(_units.data(), _units.size()); }

void NSTextView::setString(NSString* string)
{
    _units.clear();
    // A null or empty string leaves the text empty; &_units[0] is taken only once the buffer has
    // room.
    if (string && string->length()) {
        _units.resize(string->length());
        string->getCharacters_range(&_units[0], NSMakeRange(0, _units.size()));
    }
    // The caret goes to the end: "abc" gives the empty range at 3.
    _selection = NSMakeRange(_units.size(), 0);
    setNeedsDisplay(true);
}

NSArray* NSTextView::selectedRanges() const { return NSArray::arrayWithObject(NSValue::valueWithRange(_selection)); }

namespace {
NSUInteger gOutOfRange = 0;
}  // namespace

NSUInteger NSTextView::outOfRangeSelections() { return gOutOfRange; }

void NSTextView::resetOutOfRangeSelections() { gOutOfRange = 0; }

void NSTextView::setSelectedRange(NSRange range)
{
    // The test never adds location and length, so a huge length cannot wrap past it. Example: 3
    // units, range {2, 5}: 5 > 1, so it is counted.
    if (range.location > _units.size() || range.length > _units.size() - range.location)
        ++gOutOfRange;
    _selection = __characters(range);
}

NSRange NSTextView::__characters(NSRange range) const
{
    // A temporary string over the buffer lets NSString say where characters start and end; if it
    // cannot be made, the caret goes to the end.
    NSString* text = alloc<NSString>()->initWithCharacters_length(_units.data(), _units.size());
    if (!text)
        return NSMakeRange(_units.size(), 0);
    NSRange whole = text->rangeOfComposedCharacterSequencesForRange(range);
    text->release();
    return whole;
}

void NSTextView::replaceCharactersInRange_withString(NSRange range, NSString* string)
{
    // Clamped to the text: on 5 units, {3, 10} becomes {3, 2} and {9, 1} becomes {5, 0}.
    NSUInteger location = std::min<NSUInteger>(range.location, _units.size());
    NSUInteger length = std::min<NSUInteger>(range.length, _units.size() - location);
    std::basic_string<unichar> units;
    if (string && string->length()) {
        units.resize(string->length());
        string->getCharacters_range(&units[0], NSMakeRange(0, units.size()));
    }
    _units.replace(location, length, units);
    // The change may join what stands on either side of the caret into one character (two
    // indicators into a flag, a mark onto a letter): the caret goes after it, as after typing it.
    NSUInteger caret = location + units.size();
    // If the whole character at the caret starts before it, the caret sits inside that character
    // and moves to its end; otherwise it stays.
    NSRange at = __characters(NSMakeRange(caret, 1));
    _selection = NSMakeRange(at.location < caret ? NSMaxRange(at) : caret, 0);
    setNeedsDisplay(true);
}

void NSTextView::changeText(NSRange range, std::basic_string<unichar> const& replacement)
{
    // A non-editable view drops typed, pasted and deleted changes;
    // replaceCharactersInRange_withString still works on it.
    if (!_editable)
        return;
    // Delegate callbacks may end editing and release this view; the retain keeps it alive until
    // the method returns.
    retain();
    NSString* s = NSString::stringWithCharacters_length(replacement.data(), replacement.size());
    // With no delegate the change goes through; a delegate answering false drops it with no
    // notifications.
    if (!_delegate || _delegate->textView_shouldChangeTextInRange_replacementString(this, range, s)) {
        replaceCharactersInRange_withString(range, s);
        // becomeFirstResponder resets _began, so textDidBeginEditing: goes out once per
        // first-responder session, on its first accepted change.
        if (!_began) {
            _began = true;
            if (_delegate)
                _delegate->textDidBeginEditing(NSNotification::notificationWithName_object("NSTextDidBeginEditingNotification", this));
        }
        if (_delegate)
            _delegate->textDidChange(NSNotification::notificationWithName_object("NSTextDidChangeNotification", this));
    }
    release();
}

void NSTextView::insertText(NSString* string)
{
    std::basic_string<unichar> units;
    if (string && string->length()) {
        units.resize(string->length());
        string->getCharacters_range(&units[0], NSMakeRange(0, units.size()));
    }
    // With a caret this inserts; with a selected range it overwrites it.
    changeText(_selection, units);
}

// Sets the selection directly, without the check or widening of setSelectedRange.
void NSTextView::selectAll(NSObject*) { _selection = NSMakeRange(0, _units.size()); }

void NSTextView::paste(NSObject*)
{
    NSPasteboard* pb = NSPasteboard::generalPasteboard();
    // Only the first string is used; a missing or empty pasteboard inserts nothing.
    NSArray* items = pb ? pb->readObjectsForClasses_options({classOf<NSString>()}, nullptr) : nullptr;
    if (items && items->count())
        insertText(static_cast<NSString*>(items->objectAtIndex(0)));
}

// Without a set font, the system font is answered but not stored.
NSFont* NSTextView::font() const { return _font ? _font : NSFont::systemFontOfSize(NSFont::systemFontSize()); }

void NSTextView::setFont(NSFont* font)
{
    if (font)
        font->retain();
    if (_font)
        _font->release();
    _font = font;
}

void NSTextView::setTextColor(NSColor* color)
{
    if (color)
        color->retain();
    if (_textColor)
        _textColor->release();
    _textColor = color;
}

void NSTextView::setBackgroundColor(NSColor* color)
{
    if (color)
        color->retain();
    if (_backgroundColor)
        _backgroundColor->release();
    _backgroundColor = color;
}

NSObject* NSTextView::delegateObject() const { return dynamic_cast<NSObject*>(_delegate); }

void NSTextView::abandonEditing()
{
    // The delegate is cleared first so nothing reaches it during removal; the retain keeps this
    // view alive if its superview held the last reference.
    _delegate = nullptr;
    if (superview()) {
        retain();
        removeFromSuperview();
        release();
    }
}

bool NSTextView::becomeFirstResponder()
{
    // Each session starts with no change seen and the movement back at Other.
    _began = false;
    _movement = NSTextMovementOther;
    return true;
}

bool NSTextView::resignFirstResponder()
{
    // Sent on each resignation, including the end of field editing through endFieldEditing.
    if (_delegate) {
        retain();
        _delegate->textDidEndEditing(NSNotification::notificationWithName_object("NSTextDidEndEditingNotification", this));
        release();
    }
    return true;
}

void NSTextView::endFieldEditing(NSTextMovement movement)
{
    NSWindow* window = this->window();
    // Read before resigning, because the control's textDidEndEditing: abandons the editor and so
    // clears the delegate.
    NSView* control = dynamic_cast<NSView*>(delegateObject());
    if (!window)
        return;
    retain();
    if (control)
        control->retain();
    // Set before resigning so the control reads it through textMovement() in textDidEndEditing:.
    _movement = movement;
    window->makeFirstResponder(nullptr);
    // Focus moves only if the control is still in this window after its delegate callbacks.
    if (control && control->window() == window) {
        if (movement == NSTextMovementTab)
            window->selectKeyViewFollowingView(control);
        else if (movement == NSTextMovementBacktab)
            window->selectKeyViewPrecedingView(control);
        else if (movement == NSTextMovementReturn && control->acceptsFirstResponder())
            window->makeFirstResponder(control);
    }
    if (control)
        control->release();
    release();
}

NSRange NSTextView::__characterBefore(NSUInteger caret) const
{
    // The caret must be above 0. For "a" plus a surrogate pair: caret 3 gives {1, 2}; caret 2,
    // inside the pair, gives {1, 1}.
    NSRange c = __characters(NSMakeRange(caret - 1, 1));
    return NSMakeRange(c.location, caret - c.location);
}

NSRange NSTextView::__characterAfter(NSUInteger caret) const
{
    // The caret must be below the length. In the same text, caret 1 gives {1, 2}.
    NSRange c = __characters(NSMakeRange(caret, 1));
    return NSMakeRange(caret, NSMaxRange(c) - caret);
}

void NSTextView::doCommandBySelector(SEL command)
{
    // A delegate answering true has handled the command, and nothing else happens.
    if (_delegate && _delegate->textView_doCommandBySelector(this, command))
        return;
    if (command == SEL("insertNewline:")) {
        if (_fieldEditor)
            endFieldEditing(NSTextMovementReturn);
        else
            insertText(NSString::stringWithUTF8String("\n"));
    } else if (command == SEL("insertTab:")) {
        if (_fieldEditor)
            endFieldEditing(NSTextMovementTab);
        else
            insertText(NSString::stringWithUTF8String("\t"));
    } else if (command == SEL("insertBacktab:")) {
        // A plain text view ignores back-tab.
        if (_fieldEditor)
            endFieldEditing(NSTextMovementBacktab);
    } else if (command == SEL("deleteBackward:")) {
        // A whole character goes: both halves of a pair, a letter with its marks, a flag.
        if (_selection.length)
            changeText(_selection, {});
        else if (_selection.location > 0)
            changeText(__characterBefore(_selection.location), {});
    } else if (command == SEL("deleteForward:")) {
        // A selection is deleted whole; a caret at the end deletes nothing.
        if (_selection.length)
            changeText(_selection, {});
        else if (_selection.location < _units.size())
            changeText(__characterAfter(_selection.location), {});
    } else if (command == SEL("moveLeft:")) {
        // A selection collapses to its start, as moveRight: collapses one to its end.
        NSUInteger at = _selection.location;
        if (!_selection.length && at > 0)
            at = __characterBefore(at).location;
        _selection = NSMakeRange(at, 0);
    } else if (command == SEL("moveRight:")) {
        NSUInteger end = _selection.location + _selection.length;
        if (!_selection.length && end < _units.size())
            end = NSMaxRange(__characterAfter(end));
        _selection = NSMakeRange(end, 0);
    } else if (command == SEL("moveToBeginningOfDocument:") || command == SEL("moveUp:")) {
        // With no lines to move between, up and down go to the start and end of the text.
        _selection = NSMakeRange(0, 0);
    } else if (command == SEL("moveToEndOfDocument:") || command == SEL("moveDown:")) {
        _selection = NSMakeRange(_units.size(), 0);
    }
}

void NSTextView::keyDown(NSEvent* event)
{
    NSString* chars = event ? event->characters() : nullptr;
    if (!chars)
        return;
    // Command and Control combinations go to NSView and type nothing.
    if (event->modifierFlags() & (NSEventModifierFlagCommand | NSEventModifierFlagControl)) {
        NSView::keyDown(event);
        return;
    }
    retain();
    // Each whole character is its own change, as each key press would be.
    std::basic_string<unichar> text;
    // Splits gathered units into composed characters, each sent as its own change: a letter with a
    // combining mark is one change, two letters are two.
    auto flush = [&]() {
        NSString* typed = alloc<NSString>()->initWithCharacters_length(text.data(), text.size());
        for (NSUInteger at = 0; typed && at < text.size();) {
            NSRange c = typed->rangeOfComposedCharacterSequenceAtIndex(at);
            changeText(_selection, text.substr(c.location, c.length));
            at = NSMaxRange(c);
        }
        if (typed)
            typed->release();
        text.clear();
    };
    // Plain characters accumulate; a command first flushes what came before it, so text and
    // commands keep their typed order.
    for (NSUInteger i = 0; i < chars->length(); ++i) {
        unichar c = chars->characterAtIndex(i);
        SEL command;
        switch (c) {
        case '\r':
        case '\n':
        case 0x03:
            command = SEL("insertNewline:");
            break;
        case '\t':
            command = (event->modifierFlags() & NSEventModifierFlagShift) ? SEL("insertBacktab:") : SEL("insertTab:");
            break;
        case 0x19:
            command = SEL("insertBacktab:");
            break;
        case 0x1b:
            command = SEL("cancelOperation:");
            break;
        case 127:
        case 8:
            command = SEL("deleteBackward:");
            break;
        case 0xF728:
            command = SEL("deleteForward:");
            break;
        case 0xF702:
            command = SEL("moveLeft:");
            break;
        case 0xF703:
            command = SEL("moveRight:");
            break;
        case 0xF700:
            command = SEL("moveUp:");
            break;
        case 0xF701:
            command = SEL("moveDown:");
            break;
        default:
            if (c >= 0xF700 && c <= 0xF8FF)
                continue;  // other function keys type nothing
            text.push_back(c);
            continue;
        }
        flush();
        doCommandBySelector(command);
    }
    // Sends what remains after the last command.
    flush();
    release();
}

bool NSTextView::performKeyEquivalent(NSEvent* event)
{
    NSString* chars = event ? event->charactersIgnoringModifiers() : nullptr;
    NSWindow* w = window();
    // Only Command-V pastes, and only in a plain text view that is the window's first responder;
    // everything else goes on to NSView.
    if (_fieldEditor || !chars || !w || w->firstResponder() != this ||
        !(event->modifierFlags() & NSEventModifierFlagCommand) || chars->length() != 1 ||
        chars->characterAtIndex(0) != 'v')
        return NSView::performKeyEquivalent(event);
    paste(nullptr);
    return true;
}

// A click puts the caret at the end of the text.
void NSTextView::mouseDown(NSEvent*) { _selection = NSMakeRange(_units.size(), 0); }

void NSTextView::drawRect(NSRect)
{
    if (_drawsBackground && _backgroundColor) {
        _backgroundColor->setFill();
        NSRectFill(bounds());
    }
    NSMutableParagraphStyle* style = static_cast<NSMutableParagraphStyle*>(alloc<NSMutableParagraphStyle>()->init());
    style->setAlignment(_alignment);
    // Without a set text colour, controlTextColor is used.
    NSDictionary* attributes = NSDictionary::dictionaryWithPairs(
        {{NSFontAttributeName, font()},
         {NSForegroundColorAttributeName, _textColor ? _textColor : NSColor::controlTextColor()},
         {NSParagraphStyleAttributeName, style}});
    style->release();
    NSAttributedString* text = alloc<NSAttributedString>()->initWithString_attributes(string(), attributes);
    // Drawn in the bounds inset by textContainerInset, with the view's alignment; the text
    // container's size is not used.
    text->drawInRect(NSInsetRect(bounds(), _inset.width, _inset.height));
    text->release();
}
