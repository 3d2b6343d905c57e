#pragma once
// The public checkbox handle: a titled switch with the states off, on and mixed (mixed only by
// program) and a click callback. Copies share one checkbox.
#include <cstdint>
#include <string>

#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/windows/WindowType.h"

namespace nuv {
namespace plugin {
class Checkbox;
}
namespace core {

class Checkbox : public Widget {
public:
    enum StateType : int32_t {
        MixedState = -1,
        OffState = 0,
        OnState = 1,
    };

    Checkbox();
    Checkbox(Checkbox const& other);
    Checkbox(Point const& loc, std::string const& title, double width, StateType state);
    // As wide as idealWidth(title, 20, containerType).
    Checkbox(Point const& loc, std::string const& title, WindowType containerType, StateType state);
    virtual ~Checkbox();

    virtual Checkbox* clone() const;
    virtual Checkbox* duplicate() const;
    virtual Checkbox& operator=(Checkbox const& other);
    virtual StateType state() const;
    virtual void setState(StateType state);
    virtual void setChecked(bool on);
    virtual void click();
    virtual Callback* clickCallback() const;
    virtual void setClickCallback(Callback const& callback);

    // The button's ideal width at 10 points for control bars and panels, 12 for dialogs, else 11.
    static double idealWidth(std::string const& text, double height, WindowType containerType);

    // Lets the handle lookup make checkboxes.
    static void __registerHandleMaker();

private:
    nuv::plugin::Checkbox* __checkbox() const;
};

}  // namespace core
}  // namespace nuv
