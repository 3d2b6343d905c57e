/*
 * Keeps the sequence that focus follows between widgets. Each handle owns its own data, and copies
 * share one holder, so a push or pop through any copy is seen by all. The holder owns an
 * implementation order and a list of widget clones kept in the same sequence. push stores a clone
 * only after the implementation accepts the widget, and pop removes from both lists together,
 * handing the caller a clone of its own.
 */
#include "framework/core/controls/TabOrder.h"

#include "framework/core/controls/IntTabOrderData.h"
#include "framework/core/controls/Widget.h"

namespace nuv {
namespace core {

// The pointers move to a local list and widgets is emptied before any delete, so the member never
// points at a clone already freed while the loop runs.
__TabOrderContainerID::~__TabOrderContainerID()
{
    nuv::utils::List<Widget*> clones;
    for (Widget* w : widgets)
        clones.push_back(w);
    widgets.clear();
    for (Widget* w : clones)
        delete w;
}

TabOrder::TabOrder() : _data(new __IntTabOrderData) { _data->adoptHolder(new __TabOrderContainerID); }

TabOrder::TabOrder(TabOrder const& other) : _data(new __IntTabOrderData) { _data->share(*other._data); }

TabOrder::~TabOrder() { delete _data; }

TabOrder& TabOrder::operator=(TabOrder const& other)
{
    _data->assign(*other._data);
    return *this;
}

bool TabOrder::operator==(TabOrder const& other) const
{
    __TabOrderContainerID* a = _data->holder();
    __TabOrderContainerID* b = other._data->holder();
    // Equal only when both have a holder with the same number; a handle without a holder equals
    // nothing, not even another handle without one.
    return a && b && a->idNum() == b->idNum();
}

bool TabOrder::operator!=(TabOrder const& other) const { return !(*this == other); }

bool TabOrder::hasWidget(Widget const& widget) const
{
    nuv::plugin::TabOrder* order = _data->held();
    return order && order->hasWidget(__accessImpl(widget));
}

nuv::utils::List<Widget*> TabOrder::widgets() const
{
    __TabOrderContainerID* c = _data->holder();
    return c ? c->widgets : nuv::utils::List<Widget*>();
}

Widget* TabOrder::front() const
{
    __TabOrderContainerID* c = _data->holder();
    return c && c->impl() && !c->widgets.empty() ? c->widgets.front() : nullptr;
}

Widget* TabOrder::back() const
{
    __TabOrderContainerID* c = _data->holder();
    return c && c->impl() && !c->widgets.empty() ? c->widgets.back() : nullptr;
}

void TabOrder::push(bool atFront, Widget const& widget)
{
    __TabOrderContainerID* c = _data->holder();
    nuv::plugin::TabOrder* order = c ? c->impl() : nullptr;
    nuv::plugin::Widget* impl = __accessImpl(widget);
    // A widget already in this order is ignored, so each widget appears once.
    if (!order || !impl || order->hasWidget(impl))
        return;
    if (atFront)
        order->pushFront(impl);
    else
        order->pushBack(impl);
    // Refused while the widget is in another order.
    if (!order->hasWidget(impl))
        return;
    // The clone is stored only after the implementation took the widget, which keeps both lists
    // the same length and order.
    if (atFront)
        c->widgets.push_front(widget.clone());
    else
        c->widgets.push_back(widget.clone());
}

void TabOrder::pushFront(Widget const& widget) { push(true, widget); }

void TabOrder::pushBack(Widget const& widget) { push(false, widget); }

bool TabOrder::pop(bool atFront, std::unique_ptr<Widget>& widget)
{
    __TabOrderContainerID* c = _data->holder();
    nuv::plugin::TabOrder* order = c ? c->impl() : nullptr;
    // Either list being empty means there is nothing to pop, and returning false leaves the
    // caller's pointer as it was.
    if (!order || order->widgets()->empty() || c->widgets.empty())
        return false;
    Widget* held = atFront ? c->widgets.front() : c->widgets.back();
    if (atFront) {
        order->popFront();
        c->widgets.pop_front();
    } else {
        order->popBack();
        c->widgets.pop_back();
    }
    // The caller gets a fresh clone, so deleting held does not affect what the caller now owns.
    widget.reset(held->clone());
    delete held;
    return true;
}

bool TabOrder::popFront(std::unique_ptr<Widget>& widget) { return pop(true, widget); }

bool TabOrder::popBack(std::unique_ptr<Widget>& widget) { return pop(false, widget); }

void TabOrder::focusNext(Widget const& current)
{
    // A handle without an implementation order ignores the request.
    if (nuv::plugin::TabOrder* order = _data->held())
        order->focusNext(__accessImpl(current));
}

void TabOrder::focusPrevious(Widget const& current)
{
    if (nuv::plugin::TabOrder* order = _data->held())
        order->focusPrevious(__accessImpl(current));
}

}  // namespace core
}  // namespace nuv
