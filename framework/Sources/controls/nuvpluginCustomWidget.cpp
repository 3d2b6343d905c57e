/*
 * A widget that its owner paints and whose mouse events its owner handles. The constructor makes a
 * custom Cocoa view that points back at the widget, with a tracking area over its bounds, and the
 * view's events reach the mouse hooks, which run the owner's callbacks through __trigger.
 * _drawControl locks focus on the view, clears it to the theme background if asked, sets black and
 * runs the draw callback; the drawing operations paint only during that run and return at once at
 * any other time. The widget owns each callback, and seven statics name the widget that last ran
 * each kind.
 */
#include "framework/Sources/controls/nuvpluginCustomWidget.h"

#include <vector>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaCustomControl.h"
#include "platform/appkit/NSBezierPath.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSData.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSGraphicsContext.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSTrackingArea.h"

namespace nuv {
namespace plugin {

// Each one is set just before its callback runs, so the callback can find the widget that fired
// it.
CustomWidget* CustomWidget::_lastMouseOverCustomWidget = nullptr;
CustomWidget* CustomWidget::_lastMouseMoveCustomWidget = nullptr;
CustomWidget* CustomWidget::_lastMouseOutCustomWidget = nullptr;
CustomWidget* CustomWidget::_lastMouseDownCustomWidget = nullptr;
CustomWidget* CustomWidget::_lastMouseDragCustomWidget = nullptr;
CustomWidget* CustomWidget::_lastMouseUpCustomWidget = nullptr;
CustomWidget* CustomWidget::_lastDrawCustomWidget = nullptr;

namespace {

const NSTrackingAreaOptions kTracking = 67;  // entered and exited, moved, in the active application
// The resource type of the plug-in's PNG pictures, with one letter packed into each byte.
const int kPNGI = ('P' << 24) | ('N' << 16) | ('G' << 8) | 'I';

x3b1d7e42CocoaCustomControl* cocoa(NSView* view) { return static_cast<x3b1d7e42CocoaCustomControl*>(view); }

}  // namespace

CustomWidget::CustomWidget(Rect const& frame)
    : Widget(CustomType, frame, ""), CustomEventsWidget(CustomType), _drawColor(Color::black()), _trackingArea(nullptr)
{
    _frameAdjustment = Rect();
    // Every mouse down starts a tracked gesture, so moves between the down and the up go to the
    // drag callback.
    _doMouseDownTracking(true);
    for (int k = 0; k < KindCount; ++k) {
        _running[k] = false;
        _callbacks[k] = nullptr;
    }
    // The view is built first; __constructCommon then resets the running flags and callbacks once
    // more.
    __constructMac(frame);
    __constructCommon();
}

CustomWidget::CustomWidget(CustomWidget const& other)
    : Widget(CustomType, other._uiFrame(), other.text()),
      CustomEventsWidget(CustomType),
      _drawColor(Color::black()),
      _trackingArea(nullptr)
{
    _frameAdjustment = other._frameAdjustment;
    _doMouseDownTracking(true);
    for (int k = 0; k < KindCount; ++k) {
        _running[k] = false;
        _callbacks[k] = nullptr;
    }
    __constructMac(other._uiFrame());
    __constructCommon();
    // The callbacks are cloned only after __constructCommon, which would otherwise null them.
    for (int k = 0; k < KindCount; ++k)
        if (other._callbacks[k])
            _callbacks[k] = other._callbacks[k]->clone();
}

CustomWidget::~CustomWidget()
{
    // Deletes each callback the widget owns.
    for (int k = 0; k < KindCount; ++k)
        __setCallback(Kind(k), nullptr);
    if (_view) {
        // The view may outlive this widget, so it must stop calling back into it.
        cocoa(_view)->setCustomWidget(nullptr);
        if (_trackingArea)
            _view->removeTrackingArea(_trackingArea);
    }
    if (_trackingArea)
        _trackingArea->release();
    _trackingArea = nullptr;
    // Nothing may hand out a widget that is gone.
    CustomWidget** statics[] = {&_lastMouseOverCustomWidget, &_lastMouseMoveCustomWidget, &_lastMouseOutCustomWidget,
                                &_lastMouseDownCustomWidget, &_lastMouseDragCustomWidget, &_lastMouseUpCustomWidget,
                                &_lastDrawCustomWidget};
    for (CustomWidget** s : statics)
        if (*s == this)
            *s = nullptr;
}

CustomWidget* CustomWidget::clone() const { return new CustomWidget(*this); }

void CustomWidget::__constructMac(Rect const& frame)
{
    // The view holds a raw pointer back to this widget, which the destructor clears.
    auto* view = static_cast<x3b1d7e42CocoaCustomControl*>(alloc<x3b1d7e42CocoaCustomControl>()->initWithFrame(frame.toNSRect()));
    _view = view;
    view->setEnabled(true);
    view->setCustomWidget(this);
    __addTrackingArea();
}

void CustomWidget::__addTrackingArea()
{
    // The area covers the bounds as they are now, so setFrame replaces it. The widget keeps the
    // reference it got from alloc and releases it later.
    _trackingArea = alloc<NSTrackingArea>()->initWithRect_options_owner_userInfo(_view->bounds(), kTracking, _view, nullptr);
    _view->addTrackingArea(_trackingArea);
}

void CustomWidget::__constructCommon()
{
    // Clearing to the background is on by default.
    _clearsOnRedraw = true;
    for (int k = 0; k < KindCount; ++k) {
        _running[k] = false;
        _callbacks[k] = nullptr;
    }
}

void CustomWidget::setFrame(Rect const& frame)
{
    Widget::setFrame(frame);
    if (!_view)
        return;
    // The old area covers the old bounds, so it is removed and released before a new one is added.
    if (_trackingArea) {
        _view->removeTrackingArea(_trackingArea);
        _trackingArea->release();
        _trackingArea = nullptr;
    }
    __addTrackingArea();
}

bool CustomWidget::hasFocus() const { return _view && cocoa(_view)->hasFocus(); }

void CustomWidget::_adjustBrightness() {}

void CustomWidget::redraw()
{
    if (_view)
        _view->setNeedsDisplay(true);
}

void CustomWidget::__setCallback(Kind kind, nuv::utils::Callback* callback)
{
    // Passing the pointer already held keeps it. Any other value deletes the old callback, so one
    // callback object must not sit in two slots or two widgets.
    if (callback != _callbacks[kind])
        delete _callbacks[kind];
    _callbacks[kind] = callback;
}

void CustomWidget::setMouseOverCallback(nuv::utils::Callback* callback) { __setCallback(MouseOver, callback); }
void CustomWidget::setMouseMoveCallback(nuv::utils::Callback* callback) { __setCallback(MouseMove, callback); }
void CustomWidget::setMouseOutCallback(nuv::utils::Callback* callback) { __setCallback(MouseOut, callback); }
void CustomWidget::setMouseDownCallback(nuv::utils::Callback* callback) { __setCallback(MouseDown, callback); }
void CustomWidget::setMouseDragCallback(nuv::utils::Callback* callback) { __setCallback(MouseDrag, callback); }
void CustomWidget::setMouseUpCallback(nuv::utils::Callback* callback) { __setCallback(MouseUp, callback); }
void CustomWidget::setDrawCallback(nuv::utils::Callback* callback) { __setCallback(Draw, callback); }

bool CustomWidget::clearsOnRedraw() const { return _clearsOnRedraw; }

void CustomWidget::setClearsOnRedraw(bool clears) { _clearsOnRedraw = clears; }

NSGraphicsContext* CustomWidget::platformDC() const
{
    return _running[Draw] ? NSGraphicsContext::currentContext() : nullptr;
}

void CustomWidget::__useColor(Color const& color)
{
    _drawColor = color;
    color.toNSColor()->set();
}

void CustomWidget::setDrawColor(Color const& color)
{
    // While drawing, the colour takes effect at once; otherwise it is only stored. The next
    // _drawControl stores black before the callback runs, so colours must be set from inside the
    // draw callback.
    if (_running[Draw])
        __useColor(color);
    else
        _drawColor = color;
}

void CustomWidget::drawLine(Point const& from, Point const& to)
{
    if (!_running[Draw])
        return;
    NSBezierPath::strokeLineFromPoint_toPoint(NSMakePoint(from.x, from.y), NSMakePoint(to.x, to.y));
}

void CustomWidget::drawRect(Rect const& rect, bool fill)
{
    if (!_running[Draw])
        return;
    if (fill)
        NSRectFill(rect.toNSRect());
    else
        NSFrameRect(rect.toNSRect());
}

void CustomWidget::drawEllipse(Rect const& rect, bool fill)
{
    if (!_running[Draw])
        return;
    NSBezierPath* path = NSBezierPath::bezierPathWithOvalInRect(rect.toNSRect());
    // The outline is stroked before the fill, so a fill covers the inner half of the stroke.
    path->stroke();
    if (fill)
        path->fill();
}

void CustomWidget::drawPolygon(Point const* points, unsigned int count, bool fill)
{
    if (!_running[Draw] || count == 0 || !points)
        return;
    NSBezierPath* path = NSBezierPath::bezierPath();
    // closePath joins the last point back to the first, so the list need not repeat the first
    // point.
    path->moveToPoint(NSMakePoint(points[0].x, points[0].y));
    for (unsigned int i = 1; i < count; ++i)
        path->lineToPoint(NSMakePoint(points[i].x, points[i].y));
    path->closePath();
    path->stroke();
    if (fill)
        path->fill();
}

void CustomWidget::drawImage(Point const& at, short imageID, double scale)
{
    BasePlugin* plugin = BasePlugin::instance();
    if (!_running[Draw] || imageID == 0 || !plugin || scale <= 0)
        return;
    char* bytes = nullptr;
    uint32_t size = 0;
    if (!plugin->resourceData(kPNGI, imageID, bytes, size) || !bytes)
        return;
    // NSData copies the bytes, so the buffer from resourceData can be freed straight after.
    NSData* data = static_cast<NSData*>(alloc<NSData>()->initWithBytes_length(bytes, size));
    delete[] bytes;
    NSImage* image = data ? static_cast<NSImage*>(alloc<NSImage>()->initWithData(data)) : nullptr;
    if (data)
        data->release();
    if (!image)
        return;
    NSSize s = image->size();
    // The drawn size is the image's size divided by scale: a 64 by 64 image at scale 2 draws at 32
    // by 32.
    image->setSize(NSMakeSize(s.width / scale, s.height / scale));
    // NSZeroRect draws the whole image at full opacity.
    image->drawAtPoint_fromRect_operation_fraction(NSMakePoint(at.x, at.y), NSZeroRect, NSCompositingOperationSourceOver, 1.0);
    image->release();
}

bool CustomWidget::__trigger(Kind kind, CustomWidget*& last)
{
    // A kind that is already running, or has no callback, does nothing and reports false, so a
    // callback that raises its own event is not run again inside itself.
    if (_running[kind] || !_callbacks[kind])
        return false;
    // The static is recorded before the run so the callback can read it.
    last = this;
    __runCallback(this, _callbacks[kind], &_running[kind]);
    return true;
}

bool CustomWidget::_mouseDownTrigger() { return __trigger(MouseDown, _lastMouseDownCustomWidget); }
bool CustomWidget::_mouseUpTrigger() { return __trigger(MouseUp, _lastMouseUpCustomWidget); }
bool CustomWidget::_mouseOverTrigger() { return __trigger(MouseOver, _lastMouseOverCustomWidget); }
bool CustomWidget::_mouseMoveTrigger() { return __trigger(MouseMove, _lastMouseMoveCustomWidget); }
bool CustomWidget::_mouseOutTrigger() { return __trigger(MouseOut, _lastMouseOutCustomWidget); }
bool CustomWidget::_mouseDragTrigger() { return __trigger(MouseDrag, _lastMouseDragCustomWidget); }

bool CustomWidget::_drawControl()
{
    if (_running[Draw] || !_callbacks[Draw] || !_window)
        return false;
    Illustrator* app = Illustrator::instance();
    if (!app)
        return false;
    int type = _window->windowType();
    // Window types 2 and 4 take the dialog background; every other type takes the panel
    // background.
    Color background = app->uiThemeColor(
        type == 2 || type == 4 ? Illustrator::DialogThemeWindow : Illustrator::PanelThemeWindow,
        Illustrator::BackgroundThemeComponent);
    // If the view cannot draw, nothing is cleared and the callback does not run.
    if (!_view || !_view->lockFocusIfCanDraw())
        return false;
    if (_clearsOnRedraw) {
        __useColor(background);
        Rect f = _uiFrame();
        // The fill uses the view's own coordinates, from origin 0,0 at the widget's size.
        NSRectFill(NSMakeRect(0, 0, f.size.width, f.size.height));
    }
    // Each pass starts in black, whatever setDrawColor stored before it.
    __useColor(Color::black());
    // The view may lose its widget inside the callback; keep it until the focus is given back.
    NSView* view = _view;
    view->retain();
    __trigger(Draw, _lastDrawCustomWidget);
    // Focus is given back through the retained local, because _view may have lost this widget
    // during the callback.
    view->unlockFocus();
    view->release();
    return true;
}

}  // namespace plugin
}  // namespace nuv
