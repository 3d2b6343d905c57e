/*
 * Implements the public stepper handle over a framework stepper held in the shared widget data; it
 * keeps no value, only the up and down callbacks. Constructors register the handle maker, and
 * copies and assignment share the data. Each accessor goes through __stepper and does nothing, or
 * returns null, when there is no stepper.
 */
#include "framework/core/controls/Stepper.h"

#include "framework/Sources/controls/nuvpluginStepper.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

namespace {

Widget* makeHandle(nuv::plugin::Widget*) { return new Stepper(); }

}  // namespace

void Stepper::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::StepperType, makeHandle); }

Stepper::Stepper() : Widget() { __registerHandleMaker(); }

Stepper::Stepper(Stepper const& other) : Widget(other) { __share(other); }

Stepper::Stepper(Point const& origin) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::Stepper(*__accessImpl(origin)));
}

Stepper::~Stepper() {}

nuv::plugin::Stepper* Stepper::__stepper() const { return dynamic_cast<nuv::plugin::Stepper*>(_impl()); }

Stepper* Stepper::clone() const { return new Stepper(*this); }

Stepper* Stepper::duplicate() const { return __duplicateOf<Stepper>(__stepper()); }

Stepper& Stepper::operator=(Stepper const& other)
{
    __assign(other);
    return *this;
}

Callback* Stepper::upClickCallback() const
{
    nuv::plugin::Stepper* s = __stepper();
    // The result is null when there is no stepper, no callback is stored, or the stored one is not
    // a public Callback.
    return s ? dynamic_cast<Callback*>(s->upClickCallback()) : nullptr;
}

void Stepper::setUpClickCallback(Callback const& callback)
{
    if (nuv::plugin::Stepper* s = __stepper())
        s->setUpClickCallback(__pubCallbackToIntCallback(callback));
}

Callback* Stepper::downClickCallback() const
{
    nuv::plugin::Stepper* s = __stepper();
    return s ? dynamic_cast<Callback*>(s->downClickCallback()) : nullptr;
}

void Stepper::setDownClickCallback(Callback const& callback)
{
    if (nuv::plugin::Stepper* s = __stepper())
        s->setDownClickCallback(__pubCallbackToIntCallback(callback));
}

}  // namespace core
}  // namespace nuv
