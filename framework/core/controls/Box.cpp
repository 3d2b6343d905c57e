/*
 * Implements the public group box over the framework box. Constructors register the maker that the
 * handle lookup uses, and copies share the framework box through the Widget base. Each accessor
 * finds the box by cast and answers empty text or false when there is none.
 */
#include "framework/core/controls/Box.h"

#include "framework/Sources/controls/nuvpluginBox.h"
#include "framework/core/controls/Divider.h"
#include "framework/core/controls/IntWidgetData.h"

namespace nuv {
namespace core {

namespace {

Widget* makeHandle(nuv::plugin::Widget* impl)
{
    auto* box = dynamic_cast<nuv::plugin::Box*>(impl);
    // A box drawn as a line is handed out as a Divider, so a divider looked up by handle comes
    // back as a Divider.
    if (box && box->isLine())
        return new Divider();
    return new Box();
}

}  // namespace

void Box::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::BoxType, makeHandle); }

Box::Box() : Widget() { __registerHandleMaker(); }

// Copying shares the other's box and does not register the maker again.
Box::Box(Box const& other) : Widget(other) { __share(other); }

Box::Box(Rect const& frame, std::string const& title) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::Box(*__accessImpl(frame), title));
}

Box::~Box() {}

nuv::plugin::Box* Box::__box() const { return dynamic_cast<nuv::plugin::Box*>(_impl()); }

Box* Box::clone() const { return new Box(*this); }

Box* Box::duplicate() const { return __duplicateOf<Box>(__box()); }

WidgetType Box::type() const { return BoxWidgetType; }

std::string Box::text() const
{
    nuv::plugin::Box* b = __box();
    // Empty text when no framework box stands behind the handle.
    return b ? b->text() : "";
}

void Box::setText(std::string const& text)
{
    if (nuv::plugin::Box* b = __box())
        b->setText(text);
}

bool Box::enabled()
{
    nuv::plugin::Box* b = __box();
    // False when no box stands behind the handle.
    return b && b->enabled();
}

void Box::setEnabled(bool enabled)
{
    if (nuv::plugin::Box* b = __box())
        b->setEnabled(enabled);
}

Box& Box::operator=(Box const& other)
{
    __assign(other);
    return *this;
}

}  // namespace core
}  // namespace nuv
