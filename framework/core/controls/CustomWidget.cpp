/*
 * Maps the public custom widget handle onto a plugin custom widget that the program draws and that
 * reports mouse events through callbacks. Every constructor except the copy constructor registers
 * the handle maker, and the frame constructor also creates the implementation. Each method reaches
 * it through __custom, which yields null for an empty or mismatched handle, and then returns a
 * default or does nothing. Points, rects and colours are turned into plugin values with
 * __accessImpl on the way in and back with __accessCtor on the way out. The callback getters come
 * from one macro, and each setter converts the public callback before storing it.
 */
#include "framework/core/controls/CustomWidget.h"

#include "framework/Sources/controls/nuvpluginCustomWidget.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/vocabulary/CallbackConversions.h"
#include "framework/utils/Numeric.h"

namespace nuv {
namespace core {

namespace {

Widget* makeHandle(nuv::plugin::Widget*) { return new CustomWidget(); }

// Null when the plugin callback is not a public Callback.
Callback* pub(nuv::utils::Callback* callback) { return dynamic_cast<Callback*>(callback); }

}  // namespace

void CustomWidget::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::CustomType, makeHandle); }

CustomWidget::CustomWidget() : Widget() { __registerHandleMaker(); }

CustomWidget::CustomWidget(CustomWidget const& other) : Widget(other) { __share(other); }

CustomWidget::CustomWidget(Rect const& frame) : Widget()
{
    __registerHandleMaker();
    _data->registerNew(new nuv::plugin::CustomWidget(*__accessImpl(frame)));
}

CustomWidget::~CustomWidget() {}

nuv::plugin::CustomWidget* CustomWidget::__custom() const { return dynamic_cast<nuv::plugin::CustomWidget*>(_impl()); }

CustomWidget* CustomWidget::clone() const { return new CustomWidget(*this); }

CustomWidget* CustomWidget::duplicate() const { return __duplicateOf<CustomWidget>(__custom()); }

CustomWidget& CustomWidget::operator=(CustomWidget const& other)
{
    __assign(other);
    return *this;
}

void CustomWidget::redraw()
{
    if (nuv::plugin::CustomWidget* w = __custom())
        w->redraw();
}

ModifierKey CustomWidget::getClickDragModifiers() const
{
    // Starts with no keys set, which is also the answer for an empty handle.
    ModifierKey keys = ModifierKey(0);
    nuv::plugin::CustomWidget* w = __custom();
    if (!w)
        return keys;
    int32_t held = w->getClickDragModifiers();
    // Only the four listed key bits are copied, so any other bit in the plugin's mask is dropped.
    // Example: Shift held with an unlisted bit gives Shift alone.
    for (ModifierKey k : {ShiftModifierKey, OptionModifierKey, ControlModifierKey, CommandModifierKey})
        if (held & k)
            keys |= k;
    return keys;
}

bool CustomWidget::getClickDragLocations(Point& click, Point& current) const
{
    nuv::plugin::CustomWidget* w = __custom();
    // On an empty handle the output points are left untouched and the answer is false.
    if (!w)
        return false;
    nuv::plugin::Point down, now;
    nuv::plugin::Rect frame;
    // All three outputs are filled; only the two points reach the caller.
    w->getDragInfo(down, now, frame);
    click = __accessCtor(down);
    current = __accessCtor(now);
    return true;
}

bool CustomWidget::isMouseOver() const
{
    nuv::plugin::CustomWidget* w = __custom();
    return w && w->mouseIsOver();
}

// Defines a getter for each named callback; each one answers null for an empty handle or for a
// stored callback that is not public.
#define NUV_CUSTOM_CALLBACK(Name)                                          \
    Callback* CustomWidget::Name##Callback() const                        \
    {                                                                      \
        nuv::plugin::CustomWidget* w = __custom();                         \
        return w ? pub(w->Name##Callback()) : nullptr;                     \
    }

NUV_CUSTOM_CALLBACK(mouseOver)
NUV_CUSTOM_CALLBACK(mouseMove)
NUV_CUSTOM_CALLBACK(mouseOut)
NUV_CUSTOM_CALLBACK(mouseDown)
NUV_CUSTOM_CALLBACK(mouseDrag)
NUV_CUSTOM_CALLBACK(mouseUp)
NUV_CUSTOM_CALLBACK(draw)
#undef NUV_CUSTOM_CALLBACK

void CustomWidget::setMouseOverCallback(Callback const& callback)
{
    // Each setter converts the public callback to the plugin type; an empty handle ignores the
    // call.
    if (nuv::plugin::CustomWidget* w = __custom())
        w->setMouseOverCallback(__pubCallbackToIntCallback(callback));
}

void CustomWidget::setMouseMoveCallback(Callback const& callback)
{
    if (nuv::plugin::CustomWidget* w = __custom())
        w->setMouseMoveCallback(__pubCallbackToIntCallback(callback));
}

void CustomWidget::setMouseOutCallback(Callback const& callback)
{
    if (nuv::plugin::CustomWidget* w = __custom())
        w->setMouseOutCallback(__pubCallbackToIntCallback(callback));
}

void CustomWidget::setMouseDownCallback(Callback const& callback)
{
    if (nuv::plugin::CustomWidget* w = __custom())
        w->setMouseDownCallback(__pubCallbackToIntCallback(callback));
}

void CustomWidget::setMouseDragCallback(Callback const& callback)
{
    if (nuv::plugin::CustomWidget* w = __custom())
        w->setMouseDragCallback(__pubCallbackToIntCallback(callback));
}

void CustomWidget::setMouseUpCallback(Callback const& callback)
{
    if (nuv::plugin::CustomWidget* w = __custom())
        w->setMouseUpCallback(__pubCallbackToIntCallback(callback));
}

void CustomWidget::setDrawCallback(Callback const& callback)
{
    if (nuv::plugin::CustomWidget* w = __custom())
        w->setDrawCallback(__pubCallbackToIntCallback(callback));
}

bool CustomWidget::clearsOnRedraw() const
{
    nuv::plugin::CustomWidget* w = __custom();
    // False for an empty handle.
    return w && w->clearsOnRedraw();
}

void CustomWidget::setClearsOnRedraw(bool clears)
{
    if (nuv::plugin::CustomWidget* w = __custom())
        w->setClearsOnRedraw(clears);
}

void CustomWidget::setDrawColor(Color const& color)
{
    if (nuv::plugin::CustomWidget* w = __custom())
        w->setDrawColor(*__accessImpl(color));
}

void CustomWidget::drawLine(Point const& from, Point const& to)
{
    if (nuv::plugin::CustomWidget* w = __custom())
        w->drawLine(*__accessImpl(from), *__accessImpl(to));
}

void CustomWidget::drawRect(Rect const& rect, bool fill)
{
    if (nuv::plugin::CustomWidget* w = __custom())
        w->drawRect(*__accessImpl(rect), fill);
}

void CustomWidget::drawEllipse(Rect const& rect, bool fill)
{
    if (nuv::plugin::CustomWidget* w = __custom())
        w->drawEllipse(*__accessImpl(rect), fill);
}

void CustomWidget::drawPolygon(std::vector<Point> const& points, bool fill)
{
    nuv::plugin::CustomWidget* w = __custom();
    // An empty point list draws nothing, the same as an empty handle.
    if (!w || points.empty())
        return;
    // The points are copied into a contiguous vector because the plugin call takes a pointer and a
    // count.
    std::vector<nuv::plugin::Point> copied;
    copied.reserve(points.size());
    for (Point const& p : points)
        copied.push_back(*__accessImpl(p));
    w->drawPolygon(copied.data(), (unsigned int)copied.size(), fill);
}

void CustomWidget::drawImage(Point const& at, short imageID, double scale)
{
    nuv::plugin::CustomWidget* w = __custom();
    // Only scales within 0.01 of 1 or 2 are drawn. Example: 1.995 draws at that scale, while 1.5
    // draws nothing.
    if (!w || !(nuv::utils::equalWithinTol(scale, 1.0, 0.01) || nuv::utils::equalWithinTol(scale, 2.0, 0.01)))
        return;
    w->drawImage(*__accessImpl(at), imageID, scale);
}

NSGraphicsContext* CustomWidget::platformDC() const
{
    nuv::plugin::CustomWidget* w = __custom();
    // Null for an empty handle.
    return w ? w->platformDC() : nullptr;
}

}  // namespace core
}  // namespace nuv
