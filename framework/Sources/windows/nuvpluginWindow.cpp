/*
 * Keeps the list of controls placed on one Cocoa content view and carries changes between that
 * list and each control. addWidget and removeWidget call the widget's own attach and detach hooks,
 * and removal also takes the widget's view out of its superview. Boxes stay ahead of other
 * controls in the list. adjustBrightness and update pass on to each control in list order.
 */
#include "framework/Sources/windows/nuvpluginWindow.h"

#include <vector>

#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "platform/appkit/NSWindow.h"

namespace nuv {
namespace plugin {

Window::Window(x3b1d7e42CocoaView* view)
    : _widgets(new nuv::utils::List<Widget*>), _view(view), _windowType(0)
{
}

Window::~Window()
{
    _widgets->clear();
    delete _widgets;
}

x3b1d7e42CocoaView* Window::platformWindow() const { return _view; }

Rect Window::frame() const { return _view ? Rect(_view->frame()) : Rect(); }

void Window::addWidget(Widget* widget)
{
    if (!widget)
        return;
    // A box lies beneath every other control: the others leave and come back above it.
    std::vector<Widget*> lifted;
    // For example, with [box A, B, C], adding box D takes B and C out and puts them back after D,
    // giving [A, D, B, C].
    if (widget->type() == Widget::BoxType) {
        // Copied first because removeWidget changes the list being walked.
        std::vector<Widget*> current(_widgets->begin(), _widgets->end());
        for (Widget* other : current) {
            if (other && other != widget && other->type() != Widget::BoxType) {
                // removeWidget also clears the widget's window and detaches its view; _addToWindow
                // below attaches it again.
                removeWidget(other);
                lifted.push_back(other);
            }
        }
    }
    widget->_addToWindow(this);
    // A second add of the same widget still calls _addToWindow but leaves a single list entry.
    if (!_widgets->contains(widget))
        _widgets->push_back(widget);
    for (Widget* other : lifted) {
        other->_addToWindow(this);
        _widgets->push_back(other);
    }
}

void Window::removeWidget(Widget* widget)
{
    if (!widget)
        return;
    widget->_removeFromWindow(this);
    _widgets->remove(widget);
    // The widget keeps its view for a later return; the extra reference is the widget's to give back.
    if (NSView* view = widget->platformWidget()) {
        if (view->superview()) {
            // The retain keeps the view alive while its superview lets go of it; the autorelease
            // passes that reference to the current pool.
            view->retain();
            view->removeFromSuperview();
            view->autorelease();
        }
    }
    widget->__setWindow(nullptr);
}

nuv::utils::List<Widget*>* Window::widgetList() const { return _widgets; }

int Window::windowType() const { return _windowType; }

void Window::adjustBrightness()
{
    if (!_widgets)
        return;
    for (Widget* w : *_widgets)
        if (w)
            w->_adjustBrightness();
}

bool Window::visible() const
{
    NSWindow* window = _view ? _view->window() : nullptr;
    return window && window->isVisible();
}

void Window::update() const
{
    for (Widget* w : *_widgets)
        if (w)
            w->update();
}

}  // namespace plugin
}  // namespace nuv
