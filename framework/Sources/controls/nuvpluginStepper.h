#pragma once
// The up-and-down control beside a number field: a press in the upper half runs the up-click
// callback, in the lower half the down-click callback, once per press. It holds no value. A
// disabled stepper only looks disabled: its callbacks still run.
#include "framework/Sources/controls/nuvpluginCustomEventsWidget.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/utils/Callback.h"

class NSTrackingArea;

namespace nuv {
namespace plugin {

class Stepper : public Widget, public CustomEventsWidget {
public:
    // 12 wide and 22 high.
    explicit Stepper(Point const& origin);
    // A new view in no window with clones of both callbacks.
    Stepper(Stepper const& other);
    virtual ~Stepper();

    virtual Stepper* clone() const;
    virtual void setFrame(Rect const& frame);
    virtual bool hasFocus() const;
    // Drawing reads the theme each time.
    virtual void _adjustBrightness();
    virtual nuv::utils::Callback* upClickCallback() const;
    // Each takes ownership; the callback held before is deleted; null clears.
    virtual void setUpClickCallback(nuv::utils::Callback* callback);
    virtual nuv::utils::Callback* downClickCallback() const;
    virtual void setDownClickCallback(nuv::utils::Callback* callback);
    // Both answer true.
    virtual bool _mouseDownTrigger();
    virtual bool _mouseUpTrigger();

private:
    Stepper& operator=(Stepper const&);

    void __constructMac(Rect const& frame);
    void __addTrackingArea();

    nuv::utils::Callback* _up;
    nuv::utils::Callback* _down;
    NSTrackingArea* _trackingArea;
};

}  // namespace plugin
}  // namespace nuv
