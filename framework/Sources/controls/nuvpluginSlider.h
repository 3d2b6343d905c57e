#pragma once
// The horizontal slider, from 0 to 1, drawn in the host theme. Moving the knob runs the
// value-changing callback on each action the control sends; setting the value runs nothing.
#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangingWidget.h"
#include "framework/Sources/controls/nuvpluginWidget.h"

namespace nuv {
namespace plugin {

class Slider : public Widget, public ClickWidget, public ValueChangingWidget {
public:
    Slider(Point const& loc, double width, double value);
    // A new view in no window with the same value and clones of both callbacks.
    Slider(Slider const& other);
    virtual ~Slider();

    virtual Slider* clone() const;
    virtual bool hasFocus() const;
    // Drawing reads the theme each time.
    virtual void _adjustBrightness();
    virtual double value() const;
    // Clamped to 0 to 1.
    virtual void setValue(double value);
    virtual nuv::utils::Callback* clickCallback() const;
    // Takes ownership; the same object also answers double clicks.
    virtual void setClickCallback(nuv::utils::Callback* callback);
    virtual nuv::utils::Callback* doubleClickCallback() const;
    virtual void setDoubleClickCallback(nuv::utils::Callback* callback);
    // The control's actions go to valueChanging().
    virtual void _setupValueChangingCallback();

private:
    Slider& operator=(Slider const&);

    void __constructMac(Rect const& frame);
    void __constructCommon(double value);
    void __valueChangingMac();

    double _value;
};

}  // namespace plugin
}  // namespace nuv
