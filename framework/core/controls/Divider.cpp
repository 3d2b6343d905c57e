/*
 * Wraps a plug-in Box as the line. Every accessor casts the handle's implementation to a Box. When
 * the cast is null, as for an empty handle, the accessor does nothing or gives an empty value.
 */
#include "framework/core/controls/Divider.h"

#include "framework/Sources/controls/nuvpluginBox.h"
#include "framework/core/controls/Box.h"
#include "framework/core/controls/IntWidgetData.h"

namespace nuv {
namespace core {

// Registers the Box handle maker even for an empty handle, since a divider's implementation is a
// plug-in Box.
Divider::Divider() : Widget() { Box::__registerHandleMaker(); }

Divider::Divider(Divider const& other) : Widget(other) { __share(other); }

Divider::Divider(Point const& origin, double length, Direction direction) : Widget()
{
    Box::__registerHandleMaker();
    // The Box takes a bool in place of the enum, so any value other than VerticalDirection, an
    // out-of-range one included, builds the same line as HorizontalDirection.
    _data->registerNew(
        new nuv::plugin::Box(nuv::plugin::Point(origin.x, origin.y), length, direction != VerticalDirection));
}

Divider::~Divider() {}

// Null for an empty handle or for one whose implementation is not a Box.
nuv::plugin::Box* Divider::__line() const { return dynamic_cast<nuv::plugin::Box*>(_impl()); }

Divider* Divider::clone() const { return new Divider(*this); }

Divider* Divider::duplicate() const { return __duplicateOf<Divider>(__line()); }

WidgetType Divider::type() const { return DividerWidgetType; }

std::string Divider::text() const
{
    nuv::plugin::Box* b = __line();
    return b ? b->text() : "";
}

void Divider::setText(std::string const& text)
{
    if (nuv::plugin::Box* b = __line())
        b->setText(text);
}

bool Divider::enabled()
{
    nuv::plugin::Box* b = __line();
    return b && b->enabled();
}

void Divider::setEnabled(bool enabled)
{
    if (nuv::plugin::Box* b = __line())
        b->setEnabled(enabled);
}

Divider& Divider::operator=(Divider const& other)
{
    __assign(other);
    return *this;
}

Divider::Direction Divider::direction() const
{
    nuv::plugin::Box* b = __line();
    if (!b)
        return Direction(0);
    return b->vertical() ? VerticalDirection : HorizontalDirection;
}

}  // namespace core
}  // namespace nuv
