/*
 * Maps the public checkbox handle onto a plugin checkbox held in the shared widget data. Every
 * constructor except the copy constructor registers the handle maker for the checkbox type, and
 * the sized constructors also create the implementation and register it with _data. Each accessor
 * reaches the implementation through __checkbox, which casts _impl() and yields null for an empty
 * or mismatched handle; the accessor then does nothing or answers the off state. Copies share one
 * implementation through __share and __assign.
 */
#include "framework/core/controls/Checkbox.h"

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginCheckbox.h"
#include "framework/core/controls/ControlForwarding.h"
#include "framework/core/controls/IntWidgetData.h"

namespace nuv {
namespace core {

namespace {

// Ignores the implementation it is given and returns a new, empty checkbox handle.
Widget* makeHandle(nuv::plugin::Widget*) { return new Checkbox(); }

nuv::plugin::Checkbox::StateType intState(Checkbox::StateType state)
{
    // The public codes -1, 0 and 1 pass as int32_t through the plugin's normalized, which turns
    // them into its own state type.
    return nuv::plugin::Checkbox::normalized((int32_t)state);
}

}  // namespace

void Checkbox::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::CheckboxType, makeHandle); }

// A copy does not register the maker again, because its source's constructor already did.
Checkbox::Checkbox() : Widget() { __registerHandleMaker(); }

Checkbox::Checkbox(Checkbox const& other) : Widget(other) { __share(other); }

Checkbox::Checkbox(Point const& loc, std::string const& title, double width, StateType state) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::Checkbox(nuv::plugin::Point(loc.x, loc.y), width, title, intState(state)));
}

// Delegates with a fixed height of 20 and the container's font size, so a title in a modal dialog
// is measured at 12 points.
Checkbox::Checkbox(Point const& loc, std::string const& title, WindowType containerType, StateType state)
    : Checkbox(loc, title, idealWidth(title, 20, containerType), state)
{
}

Checkbox::~Checkbox() {}

nuv::plugin::Checkbox* Checkbox::__checkbox() const { return dynamic_cast<nuv::plugin::Checkbox*>(_impl()); }

Checkbox* Checkbox::clone() const { return new Checkbox(*this); }

Checkbox* Checkbox::duplicate() const { return __duplicateOf<Checkbox>(__checkbox()); }

Checkbox& Checkbox::operator=(Checkbox const& other)
{
    __assign(other);
    return *this;
}

Checkbox::StateType Checkbox::state() const
{
    nuv::plugin::Checkbox* c = __checkbox();
    if (!c)
        return OffState;
    int32_t s = c->state();
    // Any code other than -1 or 1 reads as off, so the caller only ever gets one of the three
    // enumerators.
    return s == MixedState ? MixedState : s == OnState ? OnState : OffState;
}

void Checkbox::setState(StateType state)
{
    if (nuv::plugin::Checkbox* c = __checkbox())
        c->setState(intState(state));
}

void Checkbox::setChecked(bool on)
{
    if (nuv::plugin::Checkbox* c = __checkbox())
        c->setChecked(on);
}

void Checkbox::click()
{
    if (nuv::plugin::Checkbox* c = __checkbox())
        c->ClickWidget::click();
}

Callback* Checkbox::clickCallback() const { return __clickCallback(__checkbox()); }

void Checkbox::setClickCallback(Callback const& callback) { __setClickCallback(__checkbox(), callback); }

double Checkbox::idealWidth(std::string const& text, double height, WindowType containerType)
{
    // The width uses the plugin button's measure, so a checkbox and a button with the same text
    // get the same width.
    return nuv::plugin::Button::idealWidth(text, height, __controlFontSize(containerType));
}

}  // namespace core
}  // namespace nuv
