#pragma once
// The public stepper handle: the small up-and-down control beside a number field, with a callback
// for each half. It holds no value. Copies share one stepper.
#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"

namespace nuv {
namespace plugin {
class Stepper;
}
namespace core {

class Stepper : public Widget {
public:
    Stepper();
    Stepper(Stepper const& other);
    // 12 wide and 22 high at the point.
    explicit Stepper(Point const& origin);
    virtual ~Stepper();

    virtual Stepper* clone() const;
    virtual Stepper* duplicate() const;
    virtual Stepper& operator=(Stepper const& other);
    // The stored callbacks (the stepper's) or null; each setter stores a clone.
    virtual Callback* upClickCallback() const;
    virtual void setUpClickCallback(Callback const& callback);
    virtual Callback* downClickCallback() const;
    virtual void setDownClickCallback(Callback const& callback);

    // Lets the handle lookup make steppers.
    static void __registerHandleMaker();

private:
    nuv::plugin::Stepper* __stepper() const;
};

}  // namespace core
}  // namespace nuv
