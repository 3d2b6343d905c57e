/*
 * Keeps a list of widgets it does not own. It sets each widget's back-pointer as it joins and
 * clears it as it leaves, so a widget sits in at most one order. focusNext and focusPrevious copy
 * the list and walk it from the current widget with wrap-around. They hand the first enabled,
 * visible widget to giveFocus.
 */
#include "framework/Sources/controls/nuvpluginTabOrder.h"

#include <algorithm>
#include <vector>

#include "framework/Sources/controls/nuvpluginWidget.h"

namespace nuv {
namespace plugin {

// Null until a text field installs it; while it is null, text fields get focus() like any other
// widget.
void (*TabOrder::__selectWholeText)(Widget*) = nullptr;

TabOrder::TabOrder() : _widgets(new nuv::utils::List<Widget*>) {}

TabOrder::~TabOrder()
{
    for (Widget* w : *_widgets)
        w->__setTabOrder(nullptr);
    _widgets->clear();
    delete _widgets;
}

bool TabOrder::hasWidget(Widget* widget) const { return widget && _widgets->contains(widget); }

nuv::utils::List<Widget*>* TabOrder::widgets() const { return _widgets; }

Widget* TabOrder::front() const { return _widgets->front(); }

Widget* TabOrder::back() const { return _widgets->back(); }

void TabOrder::pushFront(Widget* widget)
{
    if (refuses(widget))
        return;
    _widgets->push_front(widget);
    widget->__setTabOrder(this);
}

void TabOrder::pushBack(Widget* widget)
{
    if (refuses(widget))
        return;
    _widgets->push_back(widget);
    widget->__setTabOrder(this);
}

Widget* TabOrder::popFront()
{
    Widget* w = _widgets->front();
    _widgets->pop_front();
    // Clearing the back-reference lets the widget join another order.
    w->__setTabOrder(nullptr);
    return w;
}

Widget* TabOrder::popBack()
{
    Widget* w = _widgets->back();
    _widgets->pop_back();
    w->__setTabOrder(nullptr);
    return w;
}

bool TabOrder::refuses(Widget* widget) const
{
    // A widget names one order: one still held by another would be left there with a stale
    // back-reference, and that order would keep it after it is destroyed.
    return !widget || hasWidget(widget) || (widget->tabOrder() && widget->tabOrder() != this);
}

bool TabOrder::eligible(Widget* widget) { return widget->enabled() && widget->visible(); }

void TabOrder::giveFocus(Widget* widget)
{
    if (widget->type() == Widget::TextFieldType && __selectWholeText)
        __selectWholeText(widget);
    else
        widget->focus();
}

namespace {

// First walk: past current, the first eligible widget; second walk: the first eligible one of all.
template <typename Seq, typename Eligible>
Widget* nextInWalk(Seq const& seq, Widget* current, Eligible eligible)
{
    bool passed = false;
    for (Widget* w : seq) {
        if (!passed) {
            passed = (w == current);
            continue;
        }
        if (eligible(w))
            return w;
    }
    // When nothing eligible follows current, the second walk wraps to the start. With A, B and C
    // and current C, it gives A. A current not in the list, or null, gives the first eligible
    // widget. If current is the only eligible widget, it is returned itself.
    for (Widget* w : seq)
        if (eligible(w))
            return w;
    return nullptr;
}

}  // namespace

void TabOrder::focusNext(Widget* current)
{
    std::vector<Widget*> walk(_widgets->begin(), _widgets->end());
    // With no eligible widget, nothing gets the focus.
    if (Widget* w = nextInWalk(walk, current, &TabOrder::eligible))
        giveFocus(w);
}

void TabOrder::focusPrevious(Widget* current)
{
    std::vector<Widget*> walk(_widgets->begin(), _widgets->end());
    // Reversing turns the same forward walk into a backward one that wraps from the front to the
    // back.
    std::reverse(walk.begin(), walk.end());
    if (Widget* w = nextInWalk(walk, current, &TabOrder::eligible))
        giveFocus(w);
}

}  // namespace plugin
}  // namespace nuv
