/*
 * Base of the public window handles: each handle owns an __IntWindowData whose holder leads to a
 * __WindowContainerID shared by all copies. Window(type) creates that container with a tab order
 * and an internal type; the default and copy constructors leave the handle empty until a subclass
 * calls share() or setImpl(). The widget methods keep clones in the container and point each
 * widget's data back at the window handle. __implOfType and __destroy check the internal type, so
 * a handle only reaches or deletes a window of its own kind.
 */
#include "framework/core/windows/Window.h"

#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/TabOrder.h"
#include "framework/core/controls/Widget.h"
#include "framework/core/controls/WidgetGroup.h"
#include "framework/core/windows/IntWindowData.h"

namespace nuv {
namespace core {

Window::Window() : _data(new __IntWindowData) {}

// Starts empty: joining other's container is left to the subclass copy constructor.
Window::Window(Window const&) : _data(new __IntWindowData) {}

Window::Window(WindowType type) : _data(new __IntWindowData)
{
    __WindowContainerID* container = new __WindowContainerID;
    container->tabOrder = new TabOrder;
    // The container holds the internal type, not the public one; PanelWindowType is stored as 1.
    container->type = __internalType(type);
    _data->adoptHolder(container);
}

Window::~Window()
{
    // Deleting the data releases this handle's hold; the shared container is deleted with the last
    // one.
    delete _data;
    _data = nullptr;
}

int Window::__internalType(WindowType type)
{
    // Unknown public types map to 0, which __publicType turns back into UnknownWindowType.
    switch (type) {
    case ControlBarWindowType: return 3;
    case ModalDialogWindowType: return 2;
    case PanelWindowType: return 1;
    case FloatingDialogWindowType: return 4;
    default: return 0;
    }
}

WindowType Window::__publicType(int internalType)
{
    switch (internalType) {
    case 1: return PanelWindowType;
    case 2: return ModalDialogWindowType;
    case 3: return ControlBarWindowType;
    case 4: return FloatingDialogWindowType;
    default: return UnknownWindowType;
    }
}

__WindowContainerID* Window::__container() const { return _data ? _data->holder() : nullptr; }

nuv::plugin::BaseWindow* Window::__implOfType(int internalType) const
{
    __WindowContainerID* c = __container();
    // Null when the container's type differs, so a handle of one kind never gets another kind's
    // implementation.
    return c && c->type == internalType ? c->window() : nullptr;
}

void Window::__destroy(int internalType)
{
    __WindowContainerID* c = __container();
    // An empty or already destroyed handle makes destroy() do nothing.
    if (!c)
        return;
    if (c->type != internalType || !c->window())
        c->takeImpl();
    // Copies still hold the wrapper; from now on they find no container.
    _data->wrapper->impl = nullptr;
    // The container's destructor then removes the widget clones, the implementation, the flyout
    // and the tab order.
    delete c;
}

bool Window::isEmpty() const { return __container() == nullptr; }

WindowType Window::windowType()
{
    __WindowContainerID* c = __container();
    return c ? __publicType(c->type) : UnknownWindowType;
}

bool Window::operator==(Window const& other) const
{
    // Two handles without data are equal, as are two without wrappers; only one of the pair being
    // empty makes them unequal.
    if (!_data || !other._data)
        return !_data && !other._data;
    if (!_data->wrapper)
        return !other._data->wrapper;
    if (!other._data->wrapper)
        return false;
    __WindowContainerID* a = __container();
    __WindowContainerID* b = other.__container();
    if (!a || !b)
        return !a && !b;
    // Compares container numbers, so an original and its copy are equal while two separately built
    // panels are not.
    return a->idNum() == b->idNum();
}

bool Window::operator!=(Window const& other) const { return !(*this == other); }

std::vector<Widget*>* Window::widgets() const
{
    __WindowContainerID* c = __container();
    // The caller deletes the vector but not the widgets in it, which remain owned by the window;
    // an empty window yields an empty vector, never null.
    return c ? new std::vector<Widget*>(c->widgets) : new std::vector<Widget*>;
}

bool Window::addWidget(Widget const& widget)
{
    __WindowContainerID* c = __container();
    if (!c)
        return false;
    // Duplicates are found with Widget's == and make the call fail without changes.
    for (Widget* held : c->widgets)
        if (*held == widget)
            return false;
    __WidgetContainer* wc = widget._data ? widget._data->container() : nullptr;
    if (!wc)
        return false;
    // The widget's shared data now names this handle as its window, and the stored clone shares
    // that data.
    wc->window = this;
    c->widgets.push_back(widget.clone());
    return true;
}

bool Window::removeWidget(Widget const& widget)
{
    __WindowContainerID* c = __container();
    if (!c)
        return false;
    for (auto it = c->widgets.begin(); it != c->widgets.end(); ++it) {
        // Only the first matching clone is removed; the widget's back-link is cleared before the
        // clone is deleted.
        if (**it != widget)
            continue;
        __WidgetContainer* wc = widget._data ? widget._data->container() : nullptr;
        if (!wc)
            return false;
        wc->window = nullptr;
        Widget* clone = *it;
        // Erased before deletion, so the list never holds a deleted pointer.
        c->widgets.erase(it);
        delete clone;
        return true;
    }
    return false;
}

namespace {

// Walks the members by position, reading the list anew each time as a subclass may change the
// group on the way; a list that has become shorter ends the walk with a refusal.
template <typename Step>
bool walkGroup(WidgetGroup const& group, Step step)
{
    std::size_t n = group.widgets().size();
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<Widget*> members = group.widgets();
        if (i >= members.size())
            return false;
        if (!members[i])
            continue;
        if (!step(*members[i]))
            return false;
    }
    return true;
}

}  // namespace

bool Window::addWidgetGroup(WidgetGroup const& group)
{
    if (isEmpty())
        return false;
    // Stops at the first refused member without undoing earlier ones: for three members where the
    // second is already held, the first is added, the third is not tried, and the result is false.
    return walkGroup(group, [this](Widget const& w) { return addWidget(w); });
}

bool Window::removeWidgetGroup(WidgetGroup const& group)
{
    if (isEmpty())
        return false;
    // Same walk as for adding: the members before a refused one stay removed.
    return walkGroup(group, [this](Widget const& w) { return removeWidget(w); });
}

TabOrder* Window::tabOrder() const
{
    __WindowContainerID* c = __container();
    // The tab order belongs to the container; the result is null for an empty handle.
    return c ? c->tabOrder : nullptr;
}

// The base always answers 1.0.
double Window::scalingFactor() const { return 1.0; }

Window& Window::operator=(Window const& other)
{
    // Any window handle: hold other's window as a copy would, letting go of the one held.
    _data->assign(*other._data);
    return *this;
}

}  // namespace core
}  // namespace nuv
