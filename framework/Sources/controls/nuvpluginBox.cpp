/*
 * Builds a box or line widget on a Cocoa box view of the custom type, with the view and the widget
 * pointing at each other. A group box's view is moved and grown by the one-point adjustment. A
 * line's frame is 2 points thick and has no adjustment. The title is stored both in the widget and
 * in the view, and text() reads it back from the view.
 */
#include "framework/Sources/controls/nuvpluginBox.h"

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/cocoa/x3b1d7e42CocoaBox.h"

namespace nuv {
namespace plugin {

namespace {

// A box's view starts one point lower and is one point taller than its frame.
Rect boxAdjustment() { return Rect(0, -1, 0, 1); }

// For example, a frame at y 10 with height 20 gives a view at y 9 with height 21, which matches
// boxAdjustment.
Rect boxFrame(Rect const& r) { return Rect(r.origin.x, r.origin.y - 1, r.size.width, r.size.height + 1); }

Rect lineFrame(Point const& origin, double length, bool horizontal)
{
    // The length runs along the chosen direction, and the 2 points run across it.
    return horizontal ? Rect(origin.x, origin.y, length, 2) : Rect(origin.x, origin.y, 2, length);
}

x3b1d7e42CocoaBox* cocoa(NSView* view) { return static_cast<x3b1d7e42CocoaBox*>(view); }

}  // namespace

Box::Box(Rect const& frame, std::string const& title)
    : Widget(BoxType, boxFrame(frame), title), _isLine(false), _horizontal(false)
{
    // The adjustment is set before the view is made from the adjusted frame.
    _frameAdjustment = boxAdjustment();
    __constructMac(boxFrame(frame));
    setText(title);
}

Box::Box(Rect const& frame) : Box(frame, "") {}

Box::Box(Point const& origin, double length, bool horizontal)
    : Widget(BoxType, lineFrame(origin, length, horizontal), ""), _isLine(true), _horizontal(horizontal)
{
    _frameAdjustment = Rect();
    __constructMac(lineFrame(origin, length, horizontal));
    setText("");
}

Box::Box(Box const& other)
    : Widget(BoxType, other._uiFrame(), other.text()), _isLine(other._isLine), _horizontal(other._horizontal)
{
    _frameAdjustment = other._frameAdjustment;
    __constructMac(other._uiFrame());
    setText(other.text());
}

Box::~Box()
{
    // The view may outlive the widget in an autorelease pool.
    if (_view)
        cocoa(_view)->setBoxWidget(nullptr);
}

Box* Box::clone() const { return new Box(*this); }

void Box::__constructMac(Rect const& frame)
{
    auto* view = static_cast<x3b1d7e42CocoaBox*>(alloc<x3b1d7e42CocoaBox>()->initWithFrame(frame.toNSRect()));
    _view = view;
    // The view keeps a back pointer to this widget until the destructor clears it.
    view->setBoxWidget(this);
    view->setBoxType(NSBoxCustom);
}

// Without a view, the text is empty.
std::string Box::text() const { return _view ? nsStringToStdString(cocoa(_view)->title()) : ""; }

void Box::setText(std::string const& text)
{
    Widget::setText(text);
    if (_view)
        cocoa(_view)->setTitle(stdStringToNSString(text));
}

bool Box::enabled() const { return true; }

void Box::setEnabled(bool) {}

void Box::_setFont() {}

bool Box::isLine() const { return _isLine; }

bool Box::horizontal() const { return _horizontal; }

bool Box::vertical() const { return !_horizontal; }

}  // namespace plugin
}  // namespace nuv
