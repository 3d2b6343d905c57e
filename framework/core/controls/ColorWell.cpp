/*
 * Maps the public colour well handle onto a plugin colour well held in the shared widget data.
 * Every constructor except the copy constructor registers the handle maker, and the
 * frame-and-colour constructor also creates the implementation. Each accessor reaches it through
 * __well, which yields null for an empty or mismatched handle; the accessor then does nothing or
 * answers a default. setCurrentColor decides by colour kind what the implementation is given, and
 * the callback methods convert between public and plugin callback types.
 */
#include "framework/core/controls/ColorWell.h"

#include "framework/Sources/controls/nuvpluginColorWell.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/paint/Gradient.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

namespace {

Widget* makeHandle(nuv::plugin::Widget*) { return new ColorWell(); }

}  // namespace

void ColorWell::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::ColorWellType, makeHandle); }

ColorWell::ColorWell() : Widget() { __registerHandleMaker(); }

ColorWell::ColorWell(ColorWell const& other) : Widget(other) { __share(other); }

ColorWell::ColorWell(Rect const& frame, ArtColor const& color) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::ColorWell(*__accessImpl(frame), *__accessImpl(color)));
}

ColorWell::~ColorWell() {}

nuv::plugin::ColorWell* ColorWell::__well() const { return dynamic_cast<nuv::plugin::ColorWell*>(_impl()); }

ColorWell* ColorWell::clone() const { return new ColorWell(*this); }

ColorWell* ColorWell::duplicate() const { return __duplicateOf<ColorWell>(__well()); }

ColorWell& ColorWell::operator=(ColorWell const& other)
{
    __assign(other);
    return *this;
}

ArtColor ColorWell::currentColor() const
{
    nuv::plugin::ColorWell* w = __well();
    // An empty handle answers black instead of failing.
    return w ? __accessCtor(w->currentColor()) : ArtColor::black();
}

void ColorWell::setCurrentColor(ArtColor const& color)
{
    nuv::plugin::ColorWell* w = __well();
    if (!w)
        return;
    // Plain and named colours of every listed kind go to the implementation unchanged.
    switch (color.colorType()) {
    case ArtColor::NoneArtColorType:
    case ArtColor::GrayArtColorType:
    case ArtColor::RGBArtColorType:
    case ArtColor::CMYKArtColorType:
    case ArtColor::LabArtColorType:
    case ArtColor::HSBArtColorType:
    case ArtColor::NamedRGBArtColorType:
    case ArtColor::NamedCMYKArtColorType:
    case ArtColor::NamedLabArtColorType:
        w->setCurrentColor(*__accessImpl(color));
        break;
    case ArtColor::GradientArtColorType: {
        ArtColor::GradientStyle style = color.gradient();
        ArtColor start;
        // With no gradient, or when no colour is found at position 0, the well keeps the colour it
        // had.
        if (style.gradient && style.gradient->colorAtPosition(0, start))
            w->setCurrentColor(*__accessImpl(start));
        break;
    }
    default:
        // A pattern, or a colour of no known kind.
        break;
    }
}

void ColorWell::valueChanged()
{
    // The qualified call runs ValueChangedWidget's version directly, not any override in the
    // plugin colour well class.
    if (nuv::plugin::ColorWell* w = __well())
        w->ValueChangedWidget::valueChanged();
}

Callback* ColorWell::valueChangedCallback() const
{
    nuv::plugin::ColorWell* w = __well();
    // Null both for an empty handle and when the stored callback is not a public Callback.
    return w ? dynamic_cast<Callback*>(w->valueChangedCallback()) : nullptr;
}

void ColorWell::setValueChangedCallback(Callback const& callback)
{
    if (nuv::plugin::ColorWell* w = __well())
        w->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

}  // namespace core
}  // namespace nuv
