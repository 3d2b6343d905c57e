/*
 * Wraps an AppKit stepper, fixed at 12 by 22, that keeps no value. Mouse-down tracking calls
 * _mouseDownTrigger on each press, which picks the up or down callback by where the press fell.
 * Both callbacks are owned here and replaced through replace(). The one tracking area is retained
 * in _trackingArea, rebuilt by setFrame, and removed and released by the destructor.
 */
#include "framework/Sources/controls/nuvpluginStepper.h"

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/x3b1d7e42CocoaStepper.h"
#include "platform/appkit/NSTrackingArea.h"

namespace nuv {
namespace plugin {

namespace {

const NSTrackingAreaOptions kTracking = 67;  // entered and exited, moved, in the active application

x3b1d7e42CocoaStepper* cocoa(NSView* view) { return static_cast<x3b1d7e42CocoaStepper*>(view); }

// Deletes the old callback unless the same object is passed again, so setting a callback twice
// keeps it alive; null only clears.
void replace(nuv::utils::Callback*& slot, nuv::utils::Callback* callback)
{
    if (callback != slot)
        delete slot;
    slot = callback;
}

}  // namespace

Stepper::Stepper(Point const& origin)
    : Widget(StepperType, Rect(origin.x, origin.y, 12, 22), ""),
      CustomEventsWidget(StepperType),
      _up(nullptr),
      _down(nullptr),
      _trackingArea(nullptr)
{
    _frameAdjustment = Rect();
    _doMouseDownTracking(true);
    __constructMac(Rect(origin.x, origin.y, 12, 22));
}

Stepper::Stepper(Stepper const& other)
    : Widget(StepperType, other._uiFrame(), other.text()),
      CustomEventsWidget(StepperType),
      _up(nullptr),
      _down(nullptr),
      _trackingArea(nullptr)
{
    _frameAdjustment = other._frameAdjustment;
    _doMouseDownTracking(true);
    __constructMac(other._uiFrame());
    if (other._up)
        _up = other._up->clone();
    if (other._down)
        _down = other._down->clone();
}

Stepper::~Stepper()
{
    // Passing null deletes both owned callbacks.
    setUpClickCallback(nullptr);
    setDownClickCallback(nullptr);
    if (_view) {
        cocoa(_view)->setStepperWidget(nullptr);
        // The area comes off the view before the held reference is released.
        if (_trackingArea)
            _view->removeTrackingArea(_trackingArea);
    }
    if (_trackingArea)
        _trackingArea->release();
}

Stepper* Stepper::clone() const { return new Stepper(*this); }

void Stepper::__constructMac(Rect const& frame)
{
    auto* view = static_cast<x3b1d7e42CocoaStepper*>(alloc<x3b1d7e42CocoaStepper>()->initWithFrame(frame.toNSRect()));
    _view = view;
    view->setEnabled(true);
    view->setStepperWidget(this);
    __addTrackingArea();
}

void Stepper::__addTrackingArea()
{
    // The reference from init is kept, so setFrame and the destructor can remove this exact area.
    _trackingArea = alloc<NSTrackingArea>()->initWithRect_options_owner_userInfo(_view->bounds(), kTracking, _view, nullptr);
    _view->addTrackingArea(_trackingArea);
}

void Stepper::setFrame(Rect const& frame)
{
    Widget::setFrame(frame);
    if (!_view)
        return;
    // The old area covers the old bounds, so it is removed and released before one for the new
    // bounds is added.
    if (_trackingArea) {
        _view->removeTrackingArea(_trackingArea);
        _trackingArea->release();
        _trackingArea = nullptr;
    }
    __addTrackingArea();
}

bool Stepper::hasFocus() const { return _view && cocoa(_view)->hasFocus(); }

void Stepper::_adjustBrightness() {}

nuv::utils::Callback* Stepper::upClickCallback() const { return _up; }

void Stepper::setUpClickCallback(nuv::utils::Callback* callback) { replace(_up, callback); }

nuv::utils::Callback* Stepper::downClickCallback() const { return _down; }

void Stepper::setDownClickCallback(nuv::utils::Callback* callback) { replace(_down, callback); }

bool Stepper::_mouseDownTrigger()
{
    // Records this widget as the last one clicked before its callback runs.
    ClickWidget::__lastClickedWidget = this;
    Point down, current;
    Rect frame;
    getDragInfo(down, current, frame);
    // The upper half, its lower edge included, steps up.
    nuv::utils::Callback* callback = down.y <= _uiFrame().size.height / 2 ? _up : _down;
    __runCallback(this, callback);
    return true;
}

bool Stepper::_mouseUpTrigger()
{
    ClickWidget::__lastClickedWidget = this;
    Illustrator* app = Illustrator::instance();
    if (app) {
        app->pushContext();
        app->popContext();
    }
    return true;
}

}  // namespace plugin
}  // namespace nuv
