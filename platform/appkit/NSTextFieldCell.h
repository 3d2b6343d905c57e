#pragma once
// A text field's cell. Its size is the text's (NSFont's metric model; wrapped at the bounds'
// width less the insets when it wraps) plus 2 points each side, and 2 more each way when
// bordered or bezeled; the title rectangle is the bounds less those insets.
#include "platform/appkit/NSCell.h"

class NSColor;

typedef NSUInteger NSTextFieldBezelStyle;
enum : NSTextFieldBezelStyle {
    NSTextFieldSquareBezel = 0,
    NSTextFieldRoundedBezel = 1,
};

class NSTextFieldCell : public NSCell {
public:
    static const char* className() { return "NSTextFieldCell"; }

    NSCell* initTextCell(NSString* string) override;

    NSColor* textColor() const { return _textColor; }
    void setTextColor(NSColor* color);
    NSColor* backgroundColor() const { return _backgroundColor; }
    virtual void setBackgroundColor(NSColor* color);
    bool drawsBackground() const { return _drawsBackground; }
    void setDrawsBackground(bool flag) { _drawsBackground = flag; }
    NSTextFieldBezelStyle bezelStyle() const { return _bezelStyle; }
    void setBezelStyle(NSTextFieldBezelStyle style) { _bezelStyle = style; }
    NSCell* copyWithZone(void* zone) const override;

    NSSize cellSizeForBounds(NSRect bounds) override;
    NSRect titleRectForBounds(NSRect bounds) override;
    void drawWithFrame_inView(NSRect frame, NSView* view) override;
    void drawInteriorWithFrame_inView(NSRect frame, NSView* view) override;

protected:
    ~NSTextFieldCell() override;
    NSCell* __allocForCopy() const override { return alloc<NSTextFieldCell>(); }
    CGFloat horizontalInset() const { return (_bordered || _bezeled) ? 4 : 2; }
    CGFloat verticalInset() const { return (_bordered || _bezeled) ? 2 : 0; }

private:
    NSColor* _textColor;
    NSColor* _backgroundColor;
    bool _drawsBackground;
    NSTextFieldBezelStyle _bezelStyle;
};
