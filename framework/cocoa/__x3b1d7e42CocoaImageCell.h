#pragma once
// What the row cells of the list, column and tree views share: in the current theme an entry with
// an image shows the image instead of its text, at the cell's top-left corner, unscaled and cut to
// the cell; a press and a release both inside that image are an image click, which keeps the
// selection where it was. Anything else is the text field cell's. Subclasses say which image a
// cell shows in a view and what else an image click does.
#include <cstdint>

#include "platform/appkit/NSTextFieldCell.h"

class __x3b1d7e42CocoaImageCell : public NSTextFieldCell {
public:
    static const char* className() { return "__x3b1d7e42CocoaImageCell"; }
    static bool prefersTrackingUntilMouseUp() { return true; }
    bool instancePrefersTrackingUntilMouseUp() const override { return prefersTrackingUntilMouseUp(); }

    // Copies these attributes of a column's standard cell, in this order: backgroundColor,
    // drawsBackground, textColor, bezelStyle (those four from a text field cell only), target,
    // action, tag, controlView, type, state, enabled, continuous, editable, selectable, bordered,
    // bezeled, scrollable, highlighted, alignment, wraps, font, menu, lineBreakMode,
    // usesSingleLineMode, focusRingType, allowsMixedState, backgroundStyle.
    void __takeAttributesOf(NSCell* standard);

    void drawInteriorWithFrame_inView(NSRect frame, NSView* view) override;
    bool trackMouse_inRect_ofView_untilMouseUp(NSEvent* event, NSRect frame, NSView* view, bool untilMouseUp) override;

    // The id of the theme: dark when the host shows its dark theme.
    static int16_t __themeID(int16_t lightID, int16_t darkID);

protected:
    // The image id the cell shows in view in the current theme; 0 for none, also when the view or
    // the cell is not what the subclass expects.
    virtual int16_t __themeImageID(NSView* view) const;
    // After an image click; here the view's outline delegate is told to revert the selection.
    virtual void __imageClicked(NSView* view);
};
