#pragma once
// The public custom widget handle: a rectangle its owner paints in a draw callback with the
// drawing operations below, and whose mouse events run up to six callbacks. Points are from the
// widget's top-left corner, y downwards. Copies share one widget.
#include <vector>

#include "framework/core/controls/Widget.h"
#include "framework/core/dispatch/ModifierKey.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/paint/Color.h"

class NSGraphicsContext;

namespace nuv {
namespace plugin {
class CustomWidget;
}
namespace core {

class CustomWidget : public Widget {
public:
    CustomWidget();
    CustomWidget(CustomWidget const& other);
    explicit CustomWidget(Rect const& frame);
    virtual ~CustomWidget();

    virtual CustomWidget* clone() const;
    virtual CustomWidget* duplicate() const;
    virtual CustomWidget& operator=(CustomWidget const& other);
    // The draw callback runs in the next display pass.
    virtual void redraw();
    // The keys held at the last mouse event.
    virtual ModifierKey getClickDragModifiers() const;
    // Where the last mouse-down was and where the mouse is now; false for an empty handle.
    virtual bool getClickDragLocations(Point& click, Point& current) const;
    virtual bool isMouseOver() const;
    // The stored callbacks (the widget's) or null; each setter stores a clone.
    virtual Callback* mouseOverCallback() const;
    virtual void setMouseOverCallback(Callback const& callback);
    virtual Callback* mouseMoveCallback() const;
    virtual void setMouseMoveCallback(Callback const& callback);
    virtual Callback* mouseOutCallback() const;
    virtual void setMouseOutCallback(Callback const& callback);
    virtual Callback* mouseDownCallback() const;
    virtual void setMouseDownCallback(Callback const& callback);
    virtual Callback* mouseDragCallback() const;
    virtual void setMouseDragCallback(Callback const& callback);
    virtual Callback* mouseUpCallback() const;
    virtual void setMouseUpCallback(Callback const& callback);
    virtual Callback* drawCallback() const;
    virtual void setDrawCallback(Callback const& callback);
    // Whether the widget is filled with the theme's background before each draw callback.
    virtual bool clearsOnRedraw() const;
    virtual void setClearsOnRedraw(bool clears);
    // The drawing operations draw only inside the draw callback.
    virtual void setDrawColor(Color const& color);
    virtual void drawLine(Point const& from, Point const& to);
    virtual void drawRect(Rect const& rect, bool fill);
    virtual void drawEllipse(Rect const& rect, bool fill);
    virtual void drawPolygon(std::vector<Point> const& points, bool fill);
    // A 'PNGI' resource at scale 1 or 2; any other scale draws nothing.
    virtual void drawImage(Point const& at, short imageID, double scale);

    // The current graphics context while the draw callback runs; null at any other time.
    NSGraphicsContext* platformDC() const;

    // Lets the handle lookup make custom widgets.
    static void __registerHandleMaker();

private:
    nuv::plugin::CustomWidget* __custom() const;
};

}  // namespace core
}  // namespace nuv
