#pragma once
// A titled frame around a group of views, or (custom type) a filled, bordered rectangle.
#include "platform/appkit/NSView.h"

class NSColor;
class NSTextFieldCell;

typedef NSUInteger NSBoxType;
enum : NSBoxType {
    NSBoxPrimary = 0,
    NSBoxSeparator = 2,
    NSBoxCustom = 4,
};

class NSBox : public NSView {
public:
    static const char* className() { return "NSBox"; }

    NSView* initWithFrame(NSRect frame) override;

    NSBoxType boxType() const { return _boxType; }
    void setBoxType(NSBoxType type);
    NSString* title() const;
    void setTitle(NSString* title);
    NSTextFieldCell* titleCell() const { return _titleCell; }
    NSColor* fillColor() const { return _fillColor; }
    void setFillColor(NSColor* color);
    NSColor* borderColor() const { return _borderColor; }
    void setBorderColor(NSColor* color);
    // The title's rectangle along the top edge; empty without a title.
    NSRect titleRect() const;

    void drawRect(NSRect dirtyRect) override;

protected:
    ~NSBox() override;

private:
    NSBoxType _boxType;
    NSTextFieldCell* _titleCell;
    NSColor* _fillColor;
    NSColor* _borderColor;
};
