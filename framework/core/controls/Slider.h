#pragma once
// The public slider handle: a value from 0 to 1 and a callback that runs while the knob moves.
// Copies share one slider.
#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"

namespace nuv {
namespace plugin {
class Slider;
}
namespace core {

class Slider : public Widget {
public:
    Slider();
    Slider(Slider const& other);
    // width is the bar's width; values outside 0 to 1 are clamped.
    Slider(Point const& loc, double value, double width);
    virtual ~Slider();

    virtual Slider* clone() const;
    virtual Slider* duplicate() const;
    virtual Slider& operator=(Slider const& other);
    virtual double value() const;
    // Runs no callback.
    virtual void setValue(double value);
    // Runs the value-changing callback as a move of the knob would.
    virtual void valueChanging();
    virtual Callback* valueChangingCallback() const;
    virtual void setValueChangingCallback(Callback const& callback);

    // Lets the handle lookup make sliders.
    static void __registerHandleMaker();

private:
    nuv::plugin::Slider* __slider() const;
};

}  // namespace core
}  // namespace nuv
