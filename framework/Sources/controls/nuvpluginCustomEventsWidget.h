#pragma once
// Raw mouse tracking for self-drawn controls: the control's Cocoa view reports mouse downs, moves
// and ups (in its own coordinates), and this tells a click (1) from a drag (2).
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/core/dispatch/ModifierKey.h"

namespace nuv {
namespace plugin {

typedef nuv::core::ModifierKey ModifierKey;

class CustomEventsWidget {
public:
    explicit CustomEventsWidget(Widget::Type type);
    virtual ~CustomEventsWidget();
    virtual bool willTrackMouseDown();
    virtual bool isTrackingMouseDown();
    virtual int getClickDragState() const;
    virtual ModifierKey getClickDragModifiers() const;
    virtual void mouseDown(Point const& point, ModifierKey modifiers);
    virtual void mouseUp(ModifierKey modifiers);
    virtual void mouseMove(Point const& point, ModifierKey modifiers);
    virtual bool mouseIsOver() const;
    virtual void getDragInfo(Point& down, Point& current, Rect& frame);
    virtual void _doMouseDownTracking(bool track);
    // The control's hooks; each answers whether it ran anything (the mixin's own run nothing).
    virtual bool _mouseDownTrigger();
    virtual bool _mouseUpTrigger();
    virtual bool _mouseMoveTrigger();
    virtual bool _mouseDragTrigger();
    virtual bool _drawControl();

    // Set by the control's Cocoa view as the mouse enters and leaves it.
    void __setMouseOver(bool over) { _mouseOver = over; }
    // Takes the other's mouse state: every field but the type code.
    void __copyMouseState(CustomEventsWidget const& other);
    // An event's modifier flags as keys: Shift 1, Option 2, Control 4, Command 8.
    static ModifierKey __modifiersOf(unsigned long flags);

private:
    bool _willTrack;
    bool _tracking;
    bool _mouseOver;
    Point _downPoint;
    Point _currentPoint;
    ModifierKey _modifiers;
    Widget::Type _type;
    int _clickDragState;
};

}  // namespace plugin
}  // namespace nuv
