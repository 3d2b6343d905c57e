#pragma once
// A blank rectangle that its owner paints and whose mouse events its owner handles. The draw
// callback runs in each display pass of the widget (after the widget is cleared to the theme's
// background, unless told not to) and paints through the drawing operations, which draw nothing
// at any other time. The mouse callbacks ask the widget where and with which keys.
#include <cstdint>

#include "framework/Sources/controls/nuvpluginCustomEventsWidget.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/paint/nuvpluginColor.h"
#include "framework/utils/Callback.h"

class NSGraphicsContext;
class NSTrackingArea;

namespace nuv {
namespace plugin {

class CustomWidget : public Widget, public CustomEventsWidget {
public:
    explicit CustomWidget(Rect const& frame);
    // A new view in no window with clones of the seven callbacks; it clears on redraw and draws in
    // black whatever the other's settings.
    CustomWidget(CustomWidget const& other);
    virtual ~CustomWidget();

    virtual CustomWidget* clone() const;
    // The mouse events follow the new bounds.
    virtual void setFrame(Rect const& frame);
    virtual bool hasFocus() const;
    // Drawing reads the theme each time.
    virtual void _adjustBrightness();
    // The draw callback runs in AppKit's next display pass.
    virtual void redraw();
    // Each takes ownership; the callback held before is deleted; null clears.
    virtual void setMouseOverCallback(nuv::utils::Callback* callback);
    virtual void setMouseMoveCallback(nuv::utils::Callback* callback);
    virtual void setMouseOutCallback(nuv::utils::Callback* callback);
    virtual void setMouseDownCallback(nuv::utils::Callback* callback);
    virtual void setMouseDragCallback(nuv::utils::Callback* callback);
    virtual void setMouseUpCallback(nuv::utils::Callback* callback);
    virtual void setDrawCallback(nuv::utils::Callback* callback);
    virtual bool clearsOnRedraw() const;
    virtual void setClearsOnRedraw(bool clears);
    // The drawing operations, in the widget's flipped coordinates.
    virtual void setDrawColor(Color const& color);
    virtual void drawLine(Point const& from, Point const& to);
    virtual void drawRect(Rect const& rect, bool fill);
    virtual void drawEllipse(Rect const& rect, bool fill);
    virtual void drawPolygon(Point const* points, unsigned int count, bool fill);
    // The 'PNGI' resource at a display scale (2 covers half its pixels); read at every call.
    virtual void drawImage(Point const& at, short imageID, double scale);
    // Each runs its callback, unless it is missing or already running; answers whether it ran.
    virtual bool _mouseDownTrigger();
    virtual bool _mouseUpTrigger();
    virtual bool _mouseOverTrigger();
    virtual bool _mouseMoveTrigger();
    virtual bool _mouseOutTrigger();
    virtual bool _mouseDragTrigger();
    // A drawing pass; works outside AppKit's display pass too. False when the draw callback did
    // not run (none, no window or view, the view cannot draw, or a pass is running).
    virtual bool _drawControl();

    nuv::utils::Callback* mouseOverCallback() const { return _callbacks[MouseOver]; }
    nuv::utils::Callback* mouseMoveCallback() const { return _callbacks[MouseMove]; }
    nuv::utils::Callback* mouseOutCallback() const { return _callbacks[MouseOut]; }
    nuv::utils::Callback* mouseDownCallback() const { return _callbacks[MouseDown]; }
    nuv::utils::Callback* mouseDragCallback() const { return _callbacks[MouseDrag]; }
    nuv::utils::Callback* mouseUpCallback() const { return _callbacks[MouseUp]; }
    nuv::utils::Callback* drawCallback() const { return _callbacks[Draw]; }
    // The current context while the draw callback runs; null at any other time.
    NSGraphicsContext* platformDC() const;

    // The widget whose trigger last ran each kind of callback; cleared when that widget goes.
    static CustomWidget* _lastMouseOverCustomWidget;
    static CustomWidget* _lastMouseMoveCustomWidget;
    static CustomWidget* _lastMouseOutCustomWidget;
    static CustomWidget* _lastMouseDownCustomWidget;
    static CustomWidget* _lastMouseDragCustomWidget;
    static CustomWidget* _lastMouseUpCustomWidget;
    static CustomWidget* _lastDrawCustomWidget;

private:
    enum Kind { MouseOver, MouseMove, MouseOut, MouseDown, MouseDrag, MouseUp, Draw, KindCount };

    CustomWidget& operator=(CustomWidget const&);

    void __constructMac(Rect const& frame);
    void __constructCommon();
    void __addTrackingArea();
    void __setCallback(Kind kind, nuv::utils::Callback* callback);
    bool __trigger(Kind kind, CustomWidget*& last);
    // Stores the colour and sets it in the current context.
    void __useColor(Color const& color);

    bool _clearsOnRedraw;
    bool _running[KindCount];
    nuv::utils::Callback* _callbacks[KindCount];
    Color _drawColor;
    NSTrackingArea* _trackingArea;
};

}  // namespace plugin
}  // namespace nuv
