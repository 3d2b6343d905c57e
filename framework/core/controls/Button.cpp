#include "framework/core/controls/Button.h"

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/core/controls/ImageIDConversions.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

namespace {

Widget* makeHandle(nuv::plugin::Widget*) { return new Button(); }

double fontSize(WindowType type)
{
    if (type == ControlBarWindowType || type == PanelWindowType)
        return 10;
    if (type == ModalDialogWindowType || type == FloatingDialogWindowType)
        return 12;
    return 11;
}

nuv::plugin::Rect const& intRect(Rect const& r) { return *__accessImpl(r); }

}  // namespace

void Button::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::ButtonType, makeHandle); }

Button::Button() : Widget() { __registerHandleMaker(); }

Button::Button(Button const& other) : Widget(other) { _data->share(*other._data); }

Button::Button(Point const& origin, std::string const& text, double width) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::Button(nuv::plugin::Point(origin.x, origin.y), width, text, nullptr));
}

Button::Button(Point const& origin, std::string const& text, WindowType windowType) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::Button(nuv::plugin::Point(origin.x, origin.y), idealWidth(text, 20, windowType),
                                               text, nullptr));
}

Button::Button(Rect const& frame, ImageWithRolloverIDs const& ids) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::Button(intRect(frame), __pubRolloverIDsToIntIDs(ids, false), nullptr));
}

Button::Button(Rect const& frame, std::string const& text) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::Button(intRect(frame), text, nullptr));
}

Button::~Button() {}

nuv::plugin::Button* Button::__button() const { return dynamic_cast<nuv::plugin::Button*>(_impl()); }

Button* Button::clone() const { return new Button(*this); }

Button* Button::duplicate() const
{
    nuv::plugin::Button* b = __button();
    return b ? __duplicate<Button>(b->clone()) : nullptr;
}

std::string Button::text() const
{
    nuv::plugin::Button* b = __button();
    return b ? b->text() : "";
}

void Button::setText(std::string const& text)
{
    if (nuv::plugin::Button* b = __button())
        b->setText(text);
}

Button& Button::operator=(Button const& other)
{
    _data->assign(*other._data);
    return *this;
}

Button::StyleType Button::style() const
{
    nuv::plugin::Button* b = __button();
    if (!b)
        return StyleType(0);
    switch (b->style()) {
    case nuv::plugin::Button::CancelStyle:
        return CancelButtonStyle;
    case nuv::plugin::Button::DefaultStyle:
        return DefaultButtonStyle;
    case nuv::plugin::Button::NormalStyle:
        return NormalButtonStyle;
    default:
        return StyleType(0);
    }
}

void Button::setStyle(StyleType style)
{
    nuv::plugin::Button* b = __button();
    if (!b)
        return;
    b->setStyle(style == CancelButtonStyle    ? nuv::plugin::Button::CancelStyle
                : style == DefaultButtonStyle ? nuv::plugin::Button::DefaultStyle
                                              : nuv::plugin::Button::NormalStyle);
}

void Button::click()
{
    if (nuv::plugin::Button* b = __button())
        b->click();
}

Callback* Button::clickCallback() const
{
    nuv::plugin::Button* b = __button();
    return b ? dynamic_cast<Callback*>(b->clickCallback()) : nullptr;
}

void Button::setClickCallback(Callback const& callback)
{
    if (nuv::plugin::Button* b = __button())
        b->setClickCallback(__pubCallbackToIntCallback(callback));
}

void Button::doubleClick()
{
    if (nuv::plugin::Button* b = __button())
        b->doubleClick();
}

Callback* Button::doubleClickCallback() const
{
    nuv::plugin::Button* b = __button();
    return b ? dynamic_cast<Callback*>(b->doubleClickCallback()) : nullptr;
}

void Button::setDoubleClickCallback(Callback const& callback)
{
    if (nuv::plugin::Button* b = __button())
        b->setDoubleClickCallback(__pubCallbackToIntCallback(callback));
}

ImageWithRolloverIDs Button::imageIDs() const
{
    nuv::plugin::Button* b = __button();
    return b ? __intIDsToPubRolloverIDs(b->allImageIDs()) : ImageWithRolloverIDs();
}

void Button::setImageIDs(ImageWithRolloverIDs const& ids)
{
    if (nuv::plugin::Button* b = __button())
        b->setAllImageIDs(__pubRolloverIDsToIntIDs(ids, b->allImageIDs().bgOver));
}

bool Button::backgroundRollover() const
{
    nuv::plugin::Button* b = __button();
    return b && b->allImageIDs().bgOver;
}

void Button::setBackgroundRollover(bool rollover)
{
    nuv::plugin::Button* b = __button();
    if (!b)
        return;
    nuv::plugin::ImageWidget::ImageIDs ids = b->allImageIDs();
    ids.bgOver = rollover;
    b->setAllImageIDs(ids);
}

double Button::idealWidth(std::string const& text, double height, WindowType windowType)
{
    return nuv::plugin::Button::idealWidth(text, height, fontSize(windowType));
}

double Button::idealHeight(std::string const& text, double width, WindowType windowType)
{
    return nuv::plugin::Button::idealHeight(text, width, fontSize(windowType));
}

}  // namespace core
}  // namespace nuv
