/*
 * Implements the public slider handle over a framework slider held in the shared widget data.
 * Constructors register the handle maker, and copies and assignment share the data. Each accessor
 * reaches the slider through __slider and returns 0.0 or null, or does nothing, when there is
 * none. Callbacks are converted to the framework's type when set and cast back to the public
 * Callback when read.
 */
#include "framework/core/controls/Slider.h"

#include "framework/Sources/controls/nuvpluginSlider.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

namespace {

Widget* makeHandle(nuv::plugin::Widget*) { return new Slider(); }

}  // namespace

void Slider::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::SliderType, makeHandle); }

Slider::Slider() : Widget() { __registerHandleMaker(); }

Slider::Slider(Slider const& other) : Widget(other) { __share(other); }

Slider::Slider(Point const& loc, double value, double width) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::Slider(nuv::plugin::Point(loc.x, loc.y), width, value));
}

Slider::~Slider() {}

nuv::plugin::Slider* Slider::__slider() const { return dynamic_cast<nuv::plugin::Slider*>(_impl()); }

Slider* Slider::clone() const { return new Slider(*this); }

Slider* Slider::duplicate() const { return __duplicateOf<Slider>(__slider()); }

Slider& Slider::operator=(Slider const& other)
{
    __assign(other);
    return *this;
}

double Slider::value() const
{
    nuv::plugin::Slider* s = __slider();
    // Without a slider this gives 0.0, the same as a slider at its low end.
    return s ? s->value() : 0.0;
}

void Slider::setValue(double value)
{
    if (nuv::plugin::Slider* s = __slider())
        s->setValue(value);
}

void Slider::valueChanging()
{
    // The qualified call runs ValueChangingWidget's version directly, skipping virtual dispatch.
    if (nuv::plugin::Slider* s = __slider())
        s->ValueChangingWidget::valueChanging();
}

Callback* Slider::valueChangingCallback() const
{
    nuv::plugin::Slider* s = __slider();
    // The dynamic_cast gives null when no callback is stored or the stored one is not a public
    // Callback.
    return s ? dynamic_cast<Callback*>(s->valueChangingCallback()) : nullptr;
}

void Slider::setValueChangingCallback(Callback const& callback)
{
    if (nuv::plugin::Slider* s = __slider())
        s->setValueChangingCallback(__pubCallbackToIntCallback(callback));
}

}  // namespace core
}  // namespace nuv
