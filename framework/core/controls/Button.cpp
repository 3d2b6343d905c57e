/*
 * Implements the public push button over the framework button. Every constructor except the copy
 * registers the handle maker and hands a new framework button to the shared data, while copies
 * share it. The text, click, callback, image and rollover members forward through shared helpers
 * that take the framework button, which may be null. Style is translated between the public and
 * framework enums, and the ideal sizes turn the window type into a font size before asking the
 * framework.
 */
#include "framework/core/controls/Button.h"

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/core/controls/ControlForwarding.h"
#include "framework/core/controls/ImageIDConversions.h"
#include "framework/core/controls/IntWidgetData.h"

namespace nuv {
namespace core {

namespace {

Widget* makeHandle(nuv::plugin::Widget*) { return new Button(); }

// Exposes the framework rectangle behind a public Rect as a reference, with no copy made here.
nuv::plugin::Rect const& intRect(Rect const& r) { return *__accessImpl(r); }

}  // namespace

void Button::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::ButtonType, makeHandle); }

Button::Button() : Widget() { __registerHandleMaker(); }

Button::Button(Button const& other) : Widget(other) { __share(other); }

Button::Button(Point const& origin, std::string const& text, double width) : Widget()
{
    __registerHandleMaker();
    // No callback is attached at creation; setClickCallback can supply one later.
    _data->registerNew(new nuv::plugin::Button(nuv::plugin::Point(origin.x, origin.y), width, text, nullptr));
}

Button::Button(Point const& origin, std::string const& text, WindowType windowType) : Widget()
{
    __registerHandleMaker();
    // The width comes from idealWidth at height 20, so it follows both the text and the window's
    // font size.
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

Button* Button::duplicate() const { return __duplicateOf<Button>(__button()); }

std::string Button::text() const { return __controlText(__button()); }

void Button::setText(std::string const& text) { __setControlText(__button(), text); }

Button& Button::operator=(Button const& other)
{
    __assign(other);
    return *this;
}

Button::StyleType Button::style() const
{
    nuv::plugin::Button* b = __button();
    // Without a framework button the style is 0, which is none of the public styles.
    if (!b)
        return StyleType(0);
    switch (b->style()) {
    case nuv::plugin::Button::CancelStyle:
        return CancelButtonStyle;
    case nuv::plugin::Button::DefaultStyle:
        return DefaultButtonStyle;
    case nuv::plugin::Button::NormalStyle:
        return NormalButtonStyle;
    // A framework style with no public match also answers 0.
    default:
        return StyleType(0);
    }
}

void Button::setStyle(StyleType style)
{
    nuv::plugin::Button* b = __button();
    if (!b)
        return;
    // Any value other than cancel or default, including 0, sets the normal style.
    b->setStyle(style == CancelButtonStyle    ? nuv::plugin::Button::CancelStyle
                : style == DefaultButtonStyle ? nuv::plugin::Button::DefaultStyle
                                              : nuv::plugin::Button::NormalStyle);
}

void Button::click() { __click(__button()); }

Callback* Button::clickCallback() const { return __clickCallback(__button()); }

void Button::setClickCallback(Callback const& callback) { __setClickCallback(__button(), callback); }

void Button::doubleClick() { __doubleClick(__button()); }

Callback* Button::doubleClickCallback() const { return __doubleClickCallback(__button()); }

void Button::setDoubleClickCallback(Callback const& callback) { __setDoubleClickCallback(__button(), callback); }

ImageWithRolloverIDs Button::imageIDs() const { return __imageIDs(__button()); }

void Button::setImageIDs(ImageWithRolloverIDs const& ids) { __setImageIDs(__button(), ids); }

bool Button::backgroundRollover() const { return __backgroundRollover(__button()); }

void Button::setBackgroundRollover(bool rollover) { __setBackgroundRollover(__button(), rollover); }

double Button::idealWidth(std::string const& text, double height, WindowType windowType)
{
    // The font size comes from the window type, so the same text can measure differently in a
    // panel and in a dialog.
    return nuv::plugin::Button::idealWidth(text, height, __controlFontSize(windowType));
}

double Button::idealHeight(std::string const& text, double width, WindowType windowType)
{
    // Uses the same font-size choice as idealWidth, so a width and a height measured for one
    // window type fit together.
    return nuv::plugin::Button::idealHeight(text, width, __controlFontSize(windowType));
}

}  // namespace core
}  // namespace nuv
