#pragma once
// The view of a text label: reports mouse-ups to the label's click(), follows the pointer to
// highlight or swap its picture, and shows the label's tooltip through the help manager.
#include "platform/appkit/NSTextField.h"

namespace nuv {
namespace plugin {
class Label;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaTextLabel : public NSTextField {
public:
    static const char* className() { return "x3b1d7e42CocoaTextLabel"; }

    NSView* initWithFrame(NSRect frame) override;
    void setLabelWidget(nuv::plugin::Label* label);
    bool mouseOver() const;
    void setMouseOver(bool mouseOver);
    bool hasFocus() const;
    void mouseDown(NSEvent* event) override;
    void mouseUp(NSEvent* event) override;
    void mouseEntered(NSEvent* event) override;
    void mouseExited(NSEvent* event) override;
    void mouseMoved(NSEvent* event) override;
    void drawRect(NSRect dirtyRect) override;

private:
    nuv::plugin::Label* __label;
    bool __mouseOver;
};
