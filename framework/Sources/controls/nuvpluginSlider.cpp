/*
 * Wraps an AppKit slider fixed to the range 0 to 1, whose value lives in the view. Knob moves
 * reach ValueChangingWidget::valueChanging through a Cocoa target object wrapping
 * __valueChangingMac, set up once the view exists. Clicks and double clicks share one callback
 * object held in both ClickWidget slots and owned by the click slot.
 */
#include "framework/Sources/controls/nuvpluginSlider.h"

#include <algorithm>
#include <cmath>

#include "framework/cocoa/x3b1d7e42CocoaCallback.h"
#include "framework/cocoa/x3b1d7e42CocoaSlider.h"

namespace nuv {
namespace plugin {

namespace {

// The view is 12 wider than asked, as _frameAdjustment records: width 100 gives a frame 112 wide
// and 22 high.
Rect cocoaFrame(Point const& loc, double width) { return Rect(loc.x, loc.y, width + 12, 22); }

x3b1d7e42CocoaSlider* cocoa(NSView* view) { return static_cast<x3b1d7e42CocoaSlider*>(view); }

}  // namespace

Slider::Slider(Point const& loc, double width, double value)
    : Widget(SliderType, cocoaFrame(loc, width), ""), ClickWidget(), ValueChangingWidget(), _value(0)
{
    _frameAdjustment = Rect(0, 0, 12, 0);
    __constructMac(cocoaFrame(loc, width));
    __constructCommon(value);
}

Slider::Slider(Slider const& other)
    : Widget(SliderType, other._uiFrame(), other.text()), ClickWidget(), ValueChangingWidget(), _value(0)
{
    _frameAdjustment = other._frameAdjustment;
    __constructMac(other._uiFrame());
    __constructCommon(other.value());
    // Clones give the copy its own callbacks; the click clone goes into both click slots.
    if (nuv::utils::Callback* cb = other.valueChangingCallback())
        setValueChangingCallback(cb->clone());
    if (nuv::utils::Callback* cb = other.clickCallback())
        setClickCallback(cb->clone());
}

Slider::~Slider()
{
    // The click slot owns the one callback object.
    _forgetDoubleClickCallback();
    if (_view)
        cocoa(_view)->setSliderWidget(nullptr);
}

Slider* Slider::clone() const { return new Slider(*this); }

void Slider::__constructMac(Rect const& frame)
{
    auto* view = static_cast<x3b1d7e42CocoaSlider*>(alloc<x3b1d7e42CocoaSlider>()->initWithFrame(frame.toNSRect()));
    _view = view;
    view->setSliderWidget(this);
    view->setMinValue(0.0);
    view->setMaxValue(1.0);
    view->setFocusRingType(NSFocusRingTypeNone);
    // Both callbacks are set up only after _view is assigned, because the value-changing target is
    // attached to the view.
    _setupClickCallback(0.0);
    _setupValueChangingCallback();
}

void Slider::__constructCommon(double value) { setValue(value); }

void Slider::_setupValueChangingCallback()
{
    ValueChangingWidget::_setupValueChangingCallback();
    if (!_view)
        return;
    // A previous target is retired first, so repeated setup leaves a single target on the view.
    __retireCocoaTarget(_valueChangingTarget);
    _valueChangingTarget = static_cast<x3b1d7e42CocoaCallback*>(alloc<x3b1d7e42CocoaCallback>()->initWithCallback(
        new nuv::utils::__Callback<Slider>(this, &Slider::__valueChangingMac)));
    cocoa(_view)->setTarget(_valueChangingTarget);
    cocoa(_view)->setAction(SEL("execute:"));
}

void Slider::__valueChangingMac() { ValueChangingWidget::valueChanging(); }

bool Slider::hasFocus() const { return _view && cocoa(_view)->hasFocus(); }

void Slider::_adjustBrightness() {}

// Read from the view, not _value; without a view it is 0.
double Slider::value() const { return _view ? cocoa(_view)->doubleValue() : 0.0; }

void Slider::setValue(double value)
{
    // A NaN compares false both ways and would pass any clamp: it leaves the value alone.
    if (std::isnan(value))
        return;
    // Example: 1.5 becomes 1 and -0.2 becomes 0.
    _value = std::max(0.0, std::min(1.0, value));
    if (_view)
        cocoa(_view)->setDoubleValue(_value);
}

nuv::utils::Callback* Slider::clickCallback() const { return ClickWidget::clickCallback(); }

void Slider::setClickCallback(nuv::utils::Callback* callback)
{
    // The double-click slot holds the same object as the click slot, so it is emptied first; the
    // click slot alone then owns the object when the new callback goes into both.
    _forgetDoubleClickCallback();
    ClickWidget::setClickCallback(callback);
    ClickWidget::setDoubleClickCallback(callback);
}

nuv::utils::Callback* Slider::doubleClickCallback() const { return nullptr; }

// The double-click slot always holds the click callback; one handed in here is only disposed of.
void Slider::setDoubleClickCallback(nuv::utils::Callback* callback)
{
    if (callback != ClickWidget::clickCallback())
        delete callback;
}

}  // namespace plugin
}  // namespace nuv
