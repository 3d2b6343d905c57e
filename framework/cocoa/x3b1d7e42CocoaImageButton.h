#pragma once
// What the push button and radio button views share: an image button swaps in its rollover
// picture (or shades its face) while the mouse is over it and shows its widget's tooltip through
// the help manager after the mouse rests for a second.
#include "framework/cocoa/x3b1d7e42CocoaButtonBase.h"

namespace nuv {
namespace plugin {
class ImageWidget;
class Widget;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaImageButton : public x3b1d7e42CocoaButtonBase {
public:
    static const char* className() { return "x3b1d7e42CocoaImageButton"; }

    NSView* initWithFrame(NSRect frame) override;
    bool mouseOver() const { return __mouseOver; }
    void setMouseOver(bool mouseOver) { __mouseOver = mouseOver; }
    void mouseEntered(NSEvent* event) override;
    void mouseExited(NSEvent* event) override;
    void mouseMoved(NSEvent* event) override;

protected:
    // The framework's control behind the view (one object, both of its sides), or null.
    void setRolloverWidget(nuv::plugin::Widget* widget, nuv::plugin::ImageWidget* images);

private:
    // Shows the picture of the id at scale 1; false when it does not load.
    bool showImage(short id);
    NSObject* helpData() const;

    nuv::plugin::Widget* __widget;
    nuv::plugin::ImageWidget* __images;
    bool __mouseOver;
};
