/*
 * Implements the base of every control handle. Each handle owns its own __IntWidgetData, and
 * through it copies reach one shared registry entry holding the implementation and its window. The
 * property methods forward to that implementation and answer false, empty, null or a default when
 * there is none. A table of handle makers, keyed by implementation type code, lets __lookup build
 * a handle of the right public class around an implementation that already exists, joining its
 * registry entry. While a handle is destroyed or reassigned, __EntryCleanupOff turns off the
 * implementation side's deletion of entry records.
 */
#include "framework/core/controls/Widget.h"

#include <map>

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangingWidget.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/core/controls/ControlForwarding.h"
#include "framework/core/controls/IntWidgetData.h"

namespace nuv {
namespace core {

namespace {

// Entries of a widget that has handles are the public side's: an implementation released by a
// handle deletes none of its entry records.
class __EntryCleanupOff {
public:
    // Saves the four cleanup flags, in the order restored below, before clearing them.
    __EntryCleanupOff()
        : saved{nuv::plugin::__cleanupEntriesWidgetEntries, nuv::plugin::__cleanupHierarchicalEntriesWidgetEntries,
                nuv::plugin::__cleanupColumnEntriesWidgetEntries, nuv::plugin::__cleanupHierColumnEntriesWidgetEntries}
    {
        nuv::plugin::__cleanupEntriesWidgetEntries = false;
        nuv::plugin::__cleanupHierarchicalEntriesWidgetEntries = false;
        nuv::plugin::__cleanupColumnEntriesWidgetEntries = false;
        nuv::plugin::__cleanupHierColumnEntriesWidgetEntries = false;
    }
    // Restores the saved values rather than setting them to true, so nested guards unwind
    // correctly: an inner guard saved false and puts back false, and only the outermost restores
    // what was there before.
    ~__EntryCleanupOff()
    {
        nuv::plugin::__cleanupEntriesWidgetEntries = saved[0];
        nuv::plugin::__cleanupHierarchicalEntriesWidgetEntries = saved[1];
        nuv::plugin::__cleanupColumnEntriesWidgetEntries = saved[2];
        nuv::plugin::__cleanupHierColumnEntriesWidgetEntries = saved[3];
    }

private:
    bool saved[4];
};

// A function-local static is built at first use, so a maker registered during other static
// initialisation never writes to a map not yet constructed.
std::map<int, Widget::HandleMaker>& makers()
{
    static std::map<int, Widget::HandleMaker> table;
    return table;
}

}  // namespace

nuv::plugin::Widget* __accessImpl(Widget const& widget) { return widget._impl(); }

Widget::Widget() : _data(new __IntWidgetData) {}

// The copy gets its own empty data; the control class's copy constructor then shares other's
// implementation.
Widget::Widget(Widget const&) : _data(new __IntWidgetData) {}

Widget::~Widget()
{
    // The guard covers the delete, where the last handle may release its implementation.
    __EntryCleanupOff off;
    delete _data;
    _data = nullptr;
}

nuv::plugin::Widget* Widget::_impl() const { return _data ? _data->widget() : nullptr; }

void Widget::__adopt(nuv::plugin::Widget* impl) { _data->registerNew(impl); }

void Widget::__share(Widget const& other) { _data->share(*other._data); }

void Widget::__assign(Widget const& other)
{
    // The last handle's implementation may go here.
    __EntryCleanupOff off;
    _data->assign(*other._data);
}

NSView* Widget::platformWidget() const
{
    nuv::plugin::Widget* w = _impl();
    return w ? w->platformWidget() : nullptr;
}

bool Widget::isEmpty() const { return _impl() == nullptr; }

bool Widget::operator==(Widget const& other) const
{
    // The checks go from the outside in: data, wrapper, container, implementation. At each level
    // both missing means equal and one missing means unequal, so two handles without data are
    // equal; the ids are compared only when both implementations exist.
    if (!_data || !other._data)
        return !_data && !other._data;
    if (!_data->wrapper)
        return !other._data->wrapper;
    if (!other._data->wrapper)
        return false;
    __WidgetContainer* a = _data->container();
    __WidgetContainer* b = other._data->container();
    if (!a || !b)
        return !a && !b;
    if (!a->widget || !b->widget)
        return !a->widget && !b->widget;
    return a->widget->getID() == b->widget->getID();
}

bool Widget::operator!=(Widget const& other) const { return !(*this == other); }

WidgetType Widget::__publicType(int implType)
{
    // Maps each implementation type code to its public type; a code not listed, such as 170, gives
    // UnknownWidgetType.
    switch (implType) {
    case 10: return BoxWidgetType;
    case 20: return ButtonWidgetType;
    case 30: return CheckboxWidgetType;
    case 40: return ColumnViewWidgetType;
    case 50: return ComboBoxWidgetType;
    case 60: return ColorWellWidgetType;
    case 70: return CustomWidgetType;
    case 75: return HierarchicalColumnViewWidgetType;
    case 80: return HierarchicalViewWidgetType;
    case 90: return LabelWidgetType;
    case 100: return ListViewWidgetType;
    case 110: return PopupMenuWidgetType;
    case 120: return RadioButtonWidgetType;
    case 130: return SliderWidgetType;
    case 140: return StepperWidgetType;
    case 150: return TextFieldWidgetType;
    case 160: return TextViewWidgetType;
    case 180: return WebViewWidgetType;
    default: return UnknownWidgetType;
    }
}

WidgetType Widget::type() const
{
    nuv::plugin::Widget* w = _impl();
    // UnknownWidgetType for an empty handle, as well as for an unlisted code.
    return w ? __publicType(w->type()) : UnknownWidgetType;
}

Window* Widget::window() const
{
    // Read from the shared container rather than the implementation, so it is null when there is
    // no entry or no window.
    __WidgetContainer* c = _data->container();
    return c ? c->window : nullptr;
}

Rect Widget::frame() const
{
    nuv::plugin::Widget* w = _impl();
    // An empty handle answers a default Rect.
    return w ? __accessCtor(w->frame()) : Rect();
}

void Widget::setFrame(Rect const& frame)
{
    if (nuv::plugin::Widget* w = _impl())
        w->setFrame(*__accessImpl(frame));
}

void Widget::offset(double dx, double dy)
{
    if (nuv::plugin::Widget* w = _impl())
        w->offset(dx, dy);
}

std::string Widget::text() const { return __controlText(_impl()); }

void Widget::setText(std::string const& text) { __setControlText(_impl(), text); }

bool Widget::enabled()
{
    nuv::plugin::Widget* w = _impl();
    return w && w->enabled();
}

void Widget::setEnabled(bool enabled)
{
    if (nuv::plugin::Widget* w = _impl())
        w->setEnabled(enabled);
}

bool Widget::visible()
{
    nuv::plugin::Widget* w = _impl();
    return w && w->visible();
}

void Widget::setVisible(bool visible)
{
    if (nuv::plugin::Widget* w = _impl())
        w->setVisible(visible);
}

void Widget::setOrigin(Point const& origin)
{
    if (nuv::plugin::Widget* w = _impl())
        w->setOrigin(*__accessImpl(origin));
}

void Widget::setSize(Size const& size)
{
    if (nuv::plugin::Widget* w = _impl())
        w->setSize(nuv::plugin::Size(*__accessImpl(size)));
}

void Widget::setWidth(double width)
{
    if (nuv::plugin::Widget* w = _impl())
        w->setWidth(width);
}

void Widget::setHeight(double height)
{
    if (nuv::plugin::Widget* w = _impl())
        w->setHeight(height);
}

bool Widget::hasFocus() const
{
    nuv::plugin::Widget* w = _impl();
    return w && w->hasFocus();
}

void Widget::focus() const
{
    if (nuv::plugin::Widget* w = _impl())
        w->focus();
}

void Widget::blur() const
{
    if (nuv::plugin::Widget* w = _impl())
        w->blur();
}

std::string Widget::tooltip() const
{
    nuv::plugin::Widget* w = _impl();
    return w ? w->tooltip() : "";
}

void Widget::setTooltip(std::string const& tooltip)
{
    if (nuv::plugin::Widget* w = _impl())
        w->setTooltip(tooltip);
}

void Widget::update()
{
    if (nuv::plugin::Widget* w = _impl())
        w->update();
}

Widget& Widget::operator=(Widget const&) { return *this; }

// A null view answers false without asking the implementation.
bool Widget::isCoreWidget(NSView* view) { return view && nuv::plugin::Widget::isTamsackWidget(view); }

// The implementation's last clicked widget becomes a new handle through the lookup; the result is
// null when there is no such widget or no maker for its type.
Widget* Widget::lastClickedWidget() { return __lookup(nuv::plugin::ClickWidget::lastClickedWidget()); }

Widget* Widget::lastValueChangedWidget() { return __lookup(nuv::plugin::ValueChangedWidget::lastValueChangedWidget()); }

Widget* Widget::lastValueChangingWidget()
{
    return __lookup(nuv::plugin::ValueChangingWidget::lastValueChangingWidget());
}

void Widget::__setHandleMaker(int implType, HandleMaker maker)
{
    // A null maker removes the type's entry; registering again under the same code replaces the
    // maker.
    if (maker)
        makers()[implType] = maker;
    else
        makers().erase(implType);
}

Widget::HandleMaker Widget::__handleMaker(int implType)
{
    auto it = makers().find(implType);
    return it == makers().end() ? nullptr : it->second;
}

bool __pubWidgetFromIntWidget(nuv::plugin::Widget* impl, Widget*& handle, void*& wrapper)
{
    if (!impl)
        return false;
    // The implementation's own type code picks the maker, so a type whose class never registered
    // one gets no handle.
    Widget::HandleMaker maker = Widget::__handleMaker(impl->type());
    if (!maker)
        return false;
    // The maker receives impl but may ignore it; the handle it answers is still empty at this
    // point.
    handle = maker(impl);
    if (!handle)
        return false;
    // The new handle joins the implementation's entry (one search), or registers it.
    if (!handle->_data->joinImpl(impl))
        return false;
    // The wrapper belongs to the entry and is only borrowed; the caller must not free it.
    wrapper = handle->_data->wrapper;
    return true;
}

Widget* Widget::__lookup(nuv::plugin::Widget* impl)
{
    Widget* handle = nullptr;
    void* wrapper = nullptr;
    // On any failure a partly built handle is deleted; delete on null does nothing.
    if (!__pubWidgetFromIntWidget(impl, handle, wrapper) || !handle || !wrapper) {
        delete handle;
        return nullptr;
    }
    // Fewer than two holders means this handle is the entry's only one, so joinImpl has just made
    // the entry.
    if (handle->_data->holders() < 2) {
        // The entry was made here: it keeps one reference of its own for the implementation's
        // real owner, withdrawn when that owner deletes the implementation.
        handle->_data->pin();
    }
    return handle;
}

}  // namespace core
}  // namespace nuv
