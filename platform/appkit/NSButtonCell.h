#pragma once
// A button's cell. Sizes from NSFont's metric model, with w and h the title's width and line
// height in the cell's font:
//   - switch and radio: (20 + w) x max(h, 18);
//   - bordered: (w + 28) x (h + 4); an image-only bordered button: image + 8 each way;
//   - borderless: w x h; image only: the image's size.
#include "platform/appkit/NSCell.h"
#include "platform/appkit/NSEvent.h"

typedef NSUInteger NSButtonType;
enum : NSButtonType {
    NSButtonTypeMomentaryLight = 0,
    NSButtonTypePushOnPushOff = 1,
    NSButtonTypeToggle = 2,
    NSButtonTypeSwitch = 3,
    NSButtonTypeRadio = 4,
    NSButtonTypeMomentaryChange = 5,
    NSButtonTypeOnOff = 6,
    NSButtonTypeMomentaryPushIn = 7,
};

typedef NSUInteger NSBezelStyle;
enum : NSBezelStyle {
    NSBezelStyleRounded = 1,
    NSBezelStyleRegularSquare = 2,
    NSBezelStyleShadowlessSquare = 6,
    NSBezelStyleTexturedSquare = 8,
    NSBezelStyleSmallSquare = 10,
};

class NSButtonCell : public NSCell {
public:
    static const char* className() { return "NSButtonCell"; }

    NSCell* initTextCell(NSString* string) override;

    NSButtonType buttonType() const { return _buttonType; }
    virtual void setButtonType(NSButtonType type);
    NSBezelStyle bezelStyle() const { return _bezelStyle; }
    void setBezelStyle(NSBezelStyle style) { _bezelStyle = style; }
    // Shown while the cell is on (a disclosure triangle's open state); retained.
    NSImage* alternateImage() const { return _alternateImage; }
    void setAlternateImage(NSImage* image);
    NSCellImagePosition imagePosition() const { return _imagePosition; }
    void setImagePosition(NSCellImagePosition position) { _imagePosition = position; }
    // Autoreleased.
    NSString* keyEquivalent() const;
    void setKeyEquivalent(NSString* key);
    NSEventModifierFlags keyEquivalentModifierMask() const { return _keyMask; }
    void setKeyEquivalentModifierMask(NSEventModifierFlags mask) { _keyMask = mask; }
    // Mixed becomes on unless the cell allows the mixed state.
    void setState(NSControlStateValue state) override;
    bool allowsMixedState() const { return _allowsMixed; }
    void setAllowsMixedState(bool flag) { _allowsMixed = flag; }
    NSInteger showsStateBy() const { return _showsStateBy; }
    void setShowsStateBy(NSInteger mask) { _showsStateBy = mask; }
    NSInteger highlightsBy() const { return _highlightsBy; }
    void setHighlightsBy(NSInteger mask) { _highlightsBy = mask; }
    // Whether a click changes the state (push on/off, toggle, switch, radio, on/off).
    bool togglesState() const;
    // Off to on, on to off, and mixed to on when mixed is not allowed; with mixed allowed the
    // cycle is on, off, mixed. A radio button only turns on.
    NSControlStateValue nextState() const;
    void setNextState() { setState(nextState()); }
    // Whether the key event is the key equivalent with exactly its modifiers.
    bool matchesKeyEquivalent(NSEvent* event) const;

    NSSize cellSizeForBounds(NSRect bounds) override;
    NSRect titleRectForBounds(NSRect bounds) override;
    void drawWithFrame_inView(NSRect frame, NSView* view) override;
    void drawInteriorWithFrame_inView(NSRect frame, NSView* view) override;
    virtual void drawBezelWithFrame_inView(NSRect frame, NSView* view);
    // Answers the rectangle the title took.
    virtual NSRect drawTitle_withFrame_inView(NSAttributedString* title, NSRect frame, NSView* view);
    virtual void drawImage_withFrame_inView(NSImage* image, NSRect frame, NSView* view);

protected:
    ~NSButtonCell() override;

private:
    NSButtonType _buttonType;
    NSBezelStyle _bezelStyle;
    NSCellImagePosition _imagePosition;
    NSString* _keyEquivalent;
    NSEventModifierFlags _keyMask;
    bool _allowsMixed;
    NSInteger _showsStateBy;
    NSInteger _highlightsBy;
    NSImage* _alternateImage;
};
