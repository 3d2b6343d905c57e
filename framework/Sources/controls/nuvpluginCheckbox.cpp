/*
 * Wraps a Cocoa switch button as a three-state widget. Construction builds the view, links view
 * and cell back to this widget and routes clicks through the click-callback plumbing; only then
 * are title and state applied. Text and state are read back from the view, not from _state. One
 * callback object fills both the click and double-click slots, so the setters and the destructor
 * keep it from being deleted twice.
 */
#include "framework/Sources/controls/nuvpluginCheckbox.h"

#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/cocoa/x3b1d7e42CocoaCheckbox.h"
#include "framework/cocoa/x3b1d7e42CocoaCheckboxCell.h"
#include "platform/appkit/NSString.h"

namespace nuv {
namespace plugin {

namespace {

const NSButtonType kSwitchButton = NSButtonType(3);

// The Cocoa view sits 2 left of and 3 above the requested location and is always 20 high, so loc
// (10, 10) with width 100 gives Rect(8, 7, 100, 20); the constructors record the same offset in
// _frameAdjustment.
Rect cocoaFrame(Point const& loc, double width) { return Rect(loc.x - 2, loc.y - 3, width, 20); }

x3b1d7e42CocoaCheckbox* cocoa(NSView* view) { return static_cast<x3b1d7e42CocoaCheckbox*>(view); }

}  // namespace

Checkbox::StateType Checkbox::normalized(int32_t state)
{
    return state == MixedState ? MixedState : state == OnState ? OnState : OffState;
}

Checkbox::Checkbox(Point const& loc, double width, std::string const& title, StateType state)
    : Widget(CheckboxType, cocoaFrame(loc, width), title), ClickWidget(), _state(OffState)
{
    _frameAdjustment = Rect(-2, -3, 0, 0);
    __constructMac(cocoaFrame(loc, width));
    __constructCommon(title, state);
}

Checkbox::Checkbox(Point const& loc, double width, std::string const& title, bool on)
    : Checkbox(loc, width, title, on ? OnState : OffState)
{
}

Checkbox::Checkbox(Checkbox const& other)
    : Widget(CheckboxType, other._uiFrame(), other.text()), ClickWidget(), _state(OffState)
{
    _frameAdjustment = other._frameAdjustment;
    __constructMac(other._uiFrame());
    __constructCommon(other.text(), other.state());
    // A clone, not the same pointer, because each checkbox deletes its own callback.
    if (nuv::utils::Callback* cb = other.clickCallback())
        setClickCallback(cb->clone());
}

Checkbox::~Checkbox()
{
    // The click slot owns the one callback object.
    _forgetDoubleClickCallback();
    // Clearing the back pointers keeps the view and its cell from calling into a destroyed widget.
    if (_view) {
        cocoa(_view)->setCheckboxWidget(nullptr);
        if (auto* cell = dynamic_cast<x3b1d7e42CocoaCheckboxCell*>(cocoa(_view)->cell()))
            cell->setCheckboxWidget(nullptr);
    }
}

Checkbox* Checkbox::clone() const { return new Checkbox(*this); }

void Checkbox::__constructMac(Rect const& frame)
{
    auto* view = static_cast<x3b1d7e42CocoaCheckbox*>(alloc<x3b1d7e42CocoaCheckbox>()->initWithFrame(frame.toNSRect()));
    _view = view;
    view->setCheckboxWidget(this);
    view->setButtonType(kSwitchButton);
    view->setFocusRingType(NSFocusRingTypeNone);
    view->setAllowsMixedState(false);
    if (auto* cell = dynamic_cast<x3b1d7e42CocoaCheckboxCell*>(view->cell()))
        cell->setCheckboxWidget(this);
    view->setFont(panelPlainFontMac());
    // Zero delay: the target calls back at once.
    _setupClickCallback(0.0);
}

void Checkbox::__constructCommon(std::string const& title, StateType state)
{
    _state = OffState;
    setText(title);
    setState(state);
}

std::string Checkbox::text() const
{
    if (!_view)
        return "";
    NSString* title = cocoa(_view)->title();
    return nsStringToStdString(title);
}

void Checkbox::setText(std::string const& text)
{
    Widget::setText(text);
    if (_view)
        cocoa(_view)->setTitle(stdStringToNSString(text));
}

bool Checkbox::hasFocus() const { return _view && cocoa(_view)->hasFocus(); }

Checkbox::StateType Checkbox::state() const
{
    if (!_view)
        return OffState;
    // Read from the view, so a state the user toggled is seen; with no view the answer is off.
    return normalized((int32_t)cocoa(_view)->state());
}

void Checkbox::setState(StateType state)
{
    _state = normalized(state);
    if (!_view)
        return;
    // Mixed is allowed on the view only while the state is mixed, so after any other state the
    // user's clicks move only between on and off.
    cocoa(_view)->setAllowsMixedState(_state == MixedState);
    cocoa(_view)->setState(_state);
}

void Checkbox::setChecked(bool on) { setState(on ? OnState : OffState); }

nuv::utils::Callback* Checkbox::clickCallback() const { return ClickWidget::clickCallback(); }

void Checkbox::setClickCallback(nuv::utils::Callback* callback)
{
    // Without this, the old object would be deleted twice: once by ClickWidget::setClickCallback
    // and again when the double-click slot is replaced.
    _forgetDoubleClickCallback();
    ClickWidget::setClickCallback(callback);
    ClickWidget::setDoubleClickCallback(callback);
}

// Answers null even though the slot holds the click callback, so no caller sees a second callback
// to clone or delete.
nuv::utils::Callback* Checkbox::doubleClickCallback() const { return nullptr; }

// The double-click slot always holds the click callback; one handed in here is only disposed of.
void Checkbox::setDoubleClickCallback(nuv::utils::Callback* callback)
{
    // Handing in the click callback itself does nothing.
    if (callback != ClickWidget::clickCallback())
        delete callback;
}

}  // namespace plugin
}  // namespace nuv
