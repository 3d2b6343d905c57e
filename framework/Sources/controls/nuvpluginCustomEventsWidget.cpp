/*
 * Turns a view's raw mouse downs, moves and ups into a click or a drag, and calls a hook for each
 * event that the widget overrides. mouseDown records the point and runs the down hook, and then
 * starts a tracked gesture if tracking is on. mouseMove runs the drag hook while a gesture is
 * tracked and the move hook otherwise. mouseUp settles the click-drag state and runs the up hook.
 * The state is 0 while undecided, 1 for a click and 2 for a drag.
 */
#include "framework/Sources/controls/nuvpluginCustomEventsWidget.h"


namespace nuv {
namespace plugin {

CustomEventsWidget::CustomEventsWidget(Widget::Type type)
    : _willTrack(false),
      _tracking(false),
      _mouseOver(false),
      _modifiers(ModifierKey(0)),
      _type(type),
      _clickDragState(0)
{
}

CustomEventsWidget::~CustomEventsWidget() {}

void CustomEventsWidget::__copyMouseState(CustomEventsWidget const& other)
{
    _willTrack = other._willTrack;
    _tracking = other._tracking;
    _mouseOver = other._mouseOver;
    _downPoint = other._downPoint;
    _currentPoint = other._currentPoint;
    _modifiers = other._modifiers;
    _clickDragState = other._clickDragState;
}

ModifierKey CustomEventsWidget::__modifiersOf(unsigned long flags)
{
    ModifierKey keys = ModifierKey(0);
    if (flags & (1ul << 17))
        keys |= nuv::core::ShiftModifierKey;
    if (flags & (1ul << 19))
        keys |= nuv::core::OptionModifierKey;
    if (flags & (1ul << 18))
        keys |= nuv::core::ControlModifierKey;
    if (flags & (1ul << 20))
        keys |= nuv::core::CommandModifierKey;
    return keys;
}

bool CustomEventsWidget::willTrackMouseDown() { return _willTrack; }

bool CustomEventsWidget::isTrackingMouseDown() { return _tracking; }

int CustomEventsWidget::getClickDragState() const { return _clickDragState; }

ModifierKey CustomEventsWidget::getClickDragModifiers() const { return _modifiers; }

void CustomEventsWidget::mouseDown(Point const& point, ModifierKey modifiers)
{
    _downPoint = point;
    _currentPoint = point;
    _modifiers = modifiers;
    // The down hook may delete the widget, so the watch is taken first and nothing below touches a
    // dead object. A mixin that is not a Widget has no liveness and always goes on.
    Widget* widget = dynamic_cast<Widget*>(this);
    Liveness::Watch watch = widget ? widget->__liveness().watch() : Liveness::Watch();
    _mouseDownTrigger();
    if (widget && !watch.alive())
        return;
    // Tracking starts only after the hook, so the down callback itself still sees
    // isTrackingMouseDown as false.
    if (willTrackMouseDown()) {
        _tracking = true;
        _clickDragState = 0;
    }
}

void CustomEventsWidget::mouseMove(Point const& point, ModifierKey modifiers)
{
    _currentPoint = point;
    _modifiers = modifiers;
    if (_tracking) {
        // Once the state is 2 it stays 2. A drag from (5,5) to (9,5) and back to (5,5) is still a
        // drag at mouse up.
        if (_clickDragState == 0 && (point.x != _downPoint.x || point.y != _downPoint.y))
            _clickDragState = 2;
        _mouseDragTrigger();
    } else {
        // An untracked move forgets the result of any earlier gesture.
        _clickDragState = 0;
        _mouseMoveTrigger();
    }
}

void CustomEventsWidget::mouseUp(ModifierKey modifiers)
{
    _modifiers = modifiers;
    if (_tracking) {
        // Only an undecided gesture is settled here. A down and an up at (5,5) with no move
        // between them give 1.
        if (_clickDragState == 0)
            _clickDragState = (_currentPoint.x != _downPoint.x || _currentPoint.y != _downPoint.y) ? 2 : 1;
        _tracking = false;
    } else {
        // An up with no tracked down counts as a click.
        _clickDragState = 1;
    }
    _mouseUpTrigger();
}

bool CustomEventsWidget::mouseIsOver() const { return _mouseOver; }

void CustomEventsWidget::getDragInfo(Point& down, Point& current, Rect& frame)
{
    down = _downPoint;
    current = _currentPoint;
    Widget* widget = dynamic_cast<Widget*>(this);
    // A mixin that is not a Widget reports an empty frame.
    frame = widget ? widget->frame() : Rect();
}

void CustomEventsWidget::_doMouseDownTracking(bool track) { _willTrack = track; }

bool CustomEventsWidget::_mouseDownTrigger() { return false; }
bool CustomEventsWidget::_mouseUpTrigger() { return false; }
bool CustomEventsWidget::_mouseMoveTrigger() { return false; }
bool CustomEventsWidget::_mouseDragTrigger() { return false; }
bool CustomEventsWidget::_drawControl() { return false; }

}  // namespace plugin
}  // namespace nuv
