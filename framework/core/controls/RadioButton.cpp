/*
 * Implements the public radio button handle over a framework radio button kept in the shared
 * widget data. Each constructor registers the handle maker and hands a new framework object to
 * that data. Every accessor reaches the object through __radioButton and does nothing, or returns
 * a default, when there is none. Copies and assignment share the data, and the destructor of the
 * last holder deletes the group stored in the shared container.
 */
#include "framework/core/controls/RadioButton.h"

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginRadioButton.h"
#include "framework/Sources/controls/nuvpluginRadioButtonGroup.h"
#include "framework/core/controls/ControlForwarding.h"
#include "framework/core/controls/ImageIDConversions.h"
#include "framework/core/controls/IntWidgetData.h"

namespace nuv {
namespace core {

namespace {

// Ignores the framework widget it is given and returns an empty handle.
Widget* makeHandle(nuv::plugin::Widget*) { return new RadioButton(); }

nuv::plugin::RadioButton::StateType intState(RadioButton::StateType state)
{
    // Passes the public value as an int32_t (-1, 0 or 1) and lets the framework normalize it.
    return nuv::plugin::RadioButton::normalized((int32_t)state);
}

}  // namespace

void RadioButton::__registerHandleMaker()
{
    Widget::__setHandleMaker(nuv::plugin::Widget::RadioButtonType, makeHandle);
}

RadioButton::RadioButton() : Widget() { __registerHandleMaker(); }

RadioButton::RadioButton(RadioButton const& other) : Widget(other) { __share(other); }

RadioButton::RadioButton(Rect const& frame, ImageWithRolloverIDs const& ids, bool borders, bool chosen) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(
        new nuv::plugin::RadioButton(*__accessImpl(frame), __pubRolloverIDsToIntIDs(ids, false), borders, chosen));
}

RadioButton::RadioButton(Point const& loc, std::string const& title, double width, StateType state) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::RadioButton(nuv::plugin::Point(loc.x, loc.y), width, title, intState(state)));
}

// Delegates with the width idealWidth gives for the title at height 22 and the container's font
// size.
RadioButton::RadioButton(Point const& loc, std::string const& title, WindowType containerType, StateType state)
    : RadioButton(loc, title, idealWidth(title, 22, containerType), state)
{
}

RadioButton::~RadioButton()
{
    // The last handle takes whatever the shared container keeps for it.
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // The group is deleted only when holders() is 1, so a handle that is not the last leaves it
    // for the others; a container without a group is skipped.
    if (c && c->entriesData && _data->holders() == 1) {
        delete static_cast<nuv::plugin::RadioButtonGroup*>(c->entriesData);
        c->entriesData = nullptr;
    }
}

nuv::plugin::RadioButton* RadioButton::__radioButton() const
{
    // Null when the implementation is absent or is not a radio button; every caller checks for
    // this.
    return dynamic_cast<nuv::plugin::RadioButton*>(_impl());
}

RadioButton* RadioButton::clone() const { return new RadioButton(*this); }

RadioButton* RadioButton::duplicate() const { return __duplicateOf<RadioButton>(__radioButton()); }

std::string RadioButton::text() const { return __controlText(__radioButton()); }

void RadioButton::setText(std::string const& text) { __setControlText(__radioButton(), text); }

RadioButton& RadioButton::operator=(RadioButton const& other)
{
    __assign(other);
    return *this;
}

RadioButton::StateType RadioButton::state() const
{
    nuv::plugin::RadioButton* r = __radioButton();
    if (!r)
        return OffState;
    int32_t s = r->state();
    // Any stored number other than -1 or 1 reads as OffState, so a stored 2 gives OffState.
    return s == MixedState ? MixedState : s == OnState ? OnState : OffState;
}

void RadioButton::setState(StateType state)
{
    if (nuv::plugin::RadioButton* r = __radioButton())
        r->setState(intState(state));
}

void RadioButton::setChosen(bool chosen)
{
    if (nuv::plugin::RadioButton* r = __radioButton())
        r->setChosen(chosen);
}

bool RadioButton::hasBorders() const
{
    nuv::plugin::RadioButton* r = __radioButton();
    return r && r->hasBorders();
}

nuv::plugin::RadioButtonGroup* RadioButton::group() const
{
    // The container is looked up only when a radio button exists, so a handle without one returns
    // null.
    __WidgetContainer* c = __radioButton() ? _data->container() : nullptr;
    return c ? static_cast<nuv::plugin::RadioButtonGroup*>(c->entriesData) : nullptr;
}

void RadioButton::click()
{
    // The qualified call runs ClickWidget's click directly, without virtual dispatch, so an
    // override in the radio button class is skipped.
    if (nuv::plugin::RadioButton* r = __radioButton())
        r->ClickWidget::click();
}

Callback* RadioButton::clickCallback() const { return __clickCallback(__radioButton()); }

void RadioButton::setClickCallback(Callback const& callback) { __setClickCallback(__radioButton(), callback); }

ImageWithRolloverIDs RadioButton::imageIDs() const { return __imageIDs(__radioButton()); }

void RadioButton::setImageIDs(ImageWithRolloverIDs const& ids) { __setImageIDs(__radioButton(), ids); }

bool RadioButton::backgroundRollover() const { return __backgroundRollover(__radioButton()); }

void RadioButton::setBackgroundRollover(bool rollover) { __setBackgroundRollover(__radioButton(), rollover); }

double RadioButton::idealWidth(std::string const& text, double height, WindowType containerType)
{
    // Turns the container type into a font size and measures with the framework button's width
    // rule.
    return nuv::plugin::Button::idealWidth(text, height, __controlFontSize(containerType));
}

}  // namespace core
}  // namespace nuv
