#pragma once
// Editable text, and the field editor that edits text fields and combo boxes for their window.
//
// Typing: each character asks the delegate textView:shouldChangeTextInRange:replacementString:,
// then replaces the selection, then tells the delegate textDidBeginEditing: (first change only)
// and textDidChange:. A character is what the user sees as one (NSString's composed character
// sequence: a surrogate pair, a letter with its combining marks, a flag, an emoji sequence):
// typing, deleting, moving the caret and selecting never split one. Return, Enter, Tab, back-tab, Escape, Delete and the arrow keys become
// commands (insertNewline:, insertTab:, insertBacktab:, cancelOperation:, deleteBackward:,
// moveLeft: ...) that the delegate may consume through textView:doCommandBySelector:.
// In the field editor, unconsumed Return, Tab and back-tab end editing: the editor resigns first
// responder, which tells its delegate (the control) textDidEndEditing:; Tab and back-tab then move
// along the key-view loop, and Return gives the control its focus back. A plain text view inserts
// them, tells its delegate textDidEndEditing: whenever it gives up first responder, and pastes the
// pasteboard's string on Command-V while it is first responder.
//
// setSelectedRange: past the end of the text raises in AppKit; here it is clamped and counted
// (outOfRangeSelections), so that a test can show nobody sends one.
#include <string>

#include "platform/appkit/NSParagraphStyle.h"
#include "platform/appkit/NSRange.h"
#include "platform/appkit/NSView.h"

class NSColor;
class NSFont;
class NSTextContainer;
class NSTextViewDelegate;

typedef NSInteger NSTextMovement;
enum : NSTextMovement {
    NSTextMovementOther = 0,
    NSTextMovementReturn = 0x10,
    NSTextMovementTab = 0x11,
    NSTextMovementBacktab = 0x12,
    NSTextMovementCancel = 0x17,
};

class NSTextView : public NSView {
public:
    static const char* className() { return "NSTextView"; }

    NSView* initWithFrame(NSRect frame) override;

    // Autoreleased copy of the text.
    NSString* string() const;
    void setString(NSString* string);
    std::basic_string<unichar> const& units() const { return _units; }
    NSRange selectedRange() const { return _selection; }
    // Autoreleased array of one NSValue holding the selected range.
    NSArray* selectedRanges() const;
    // Clamped to the text: the location to its length, the length to what follows; then widened
    // to whole characters (a caret inside one moves to its start), as the user's selections are.
    // A range past the end is counted.
    void setSelectedRange(NSRange range);
    static NSUInteger outOfRangeSelections();
    static void resetOutOfRangeSelections();
    // Replaces without asking or telling the delegate.
    void replaceCharactersInRange_withString(NSRange range, NSString* string);
    // As typing: asks, replaces the selection, tells.
    void insertText(NSString* string);
    void selectAll(NSObject* sender);
    // Inserts the pasteboard's first string as typing would.
    void paste(NSObject* sender);
    void doCommandBySelector(SEL command);

    NSFont* font() const;
    void setFont(NSFont* font);
    NSTextAlignment alignment() const { return _alignment; }
    void setAlignment(NSTextAlignment alignment) { _alignment = alignment; }
    NSColor* textColor() const { return _textColor; }
    void setTextColor(NSColor* color);
    NSColor* backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(NSColor* color);
    bool drawsBackground() const { return _drawsBackground; }
    void setDrawsBackground(bool flag) { _drawsBackground = flag; }
    bool isEditable() const { return _editable; }
    void setEditable(bool flag) { _editable = flag; }
    bool isSelectable() const { return _selectable || _editable; }
    void setSelectable(bool flag) { _selectable = flag; }
    bool isFieldEditor() const { return _fieldEditor; }
    void setFieldEditor(bool flag) { _fieldEditor = flag; }
    NSSize textContainerInset() const { return _inset; }
    void setTextContainerInset(NSSize inset) { _inset = inset; }
    NSSize minSize() const { return _minSize; }
    void setMinSize(NSSize size) { _minSize = size; }
    NSSize maxSize() const { return _maxSize; }
    void setMaxSize(NSSize size) { _maxSize = size; }
    bool isVerticallyResizable() const { return _verticallyResizable; }
    void setVerticallyResizable(bool flag) { _verticallyResizable = flag; }
    bool isHorizontallyResizable() const { return _horizontallyResizable; }
    void setHorizontallyResizable(bool flag) { _horizontallyResizable = flag; }
    NSTextContainer* textContainer() const { return _textContainer; }

    // Not retained.
    NSTextViewDelegate* delegate() const { return _delegate; }
    void setDelegate(NSTextViewDelegate* delegate) { _delegate = delegate; }
    NSObject* delegateObject() const;
    // How the last editing session of the field editor ended.
    NSTextMovement textMovement() const { return _movement; }
    // Takes the field editor out of its control without telling anyone (the control is going).
    void abandonEditing();

    bool acceptsFirstResponder() override { return isSelectable(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool isFlipped() const override { return true; }
    void keyDown(NSEvent* event) override;
    bool performKeyEquivalent(NSEvent* event) override;
    void mouseDown(NSEvent* event) override;
    void drawRect(NSRect dirtyRect) override;

protected:
    ~NSTextView() override;

private:
    void endFieldEditing(NSTextMovement movement);
    // The range widened to whole characters of the text.
    NSRange __characters(NSRange range) const;
    // The character before or after the caret (the caret is on a boundary, or inside the
    // character, whose part on that side is answered).
    NSRange __characterBefore(NSUInteger caret) const;
    NSRange __characterAfter(NSUInteger caret) const;
    void changeText(NSRange range, std::basic_string<unichar> const& replacement);

    std::basic_string<unichar> _units;
    NSRange _selection;
    NSFont* _font;
    NSTextAlignment _alignment;
    NSColor* _textColor;
    NSColor* _backgroundColor;
    bool _drawsBackground;
    bool _editable;
    bool _selectable;
    bool _fieldEditor;
    bool _began;
    NSSize _inset;
    NSSize _minSize;
    NSSize _maxSize;
    bool _verticallyResizable;
    bool _horizontallyResizable;
    NSTextContainer* _textContainer;
    NSTextViewDelegate* _delegate;
    NSTextMovement _movement;
};
