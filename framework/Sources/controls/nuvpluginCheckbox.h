#pragma once
// The checkbox: a switch with a title and three states; a user's click toggles between on and off,
// only the program sets the mixed state. One callback object serves clicks and double clicks.
#include <string>

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginWidget.h"

namespace nuv {
namespace plugin {

class Checkbox : public Widget, public ClickWidget {
public:
    enum StateType : int32_t {
        MixedState = -1,
        OffState = 0,
        OnState = 1,
    };

    Checkbox(Point const& loc, double width, std::string const& title, StateType state);
    Checkbox(Point const& loc, double width, std::string const& title, bool on);
    // A new view in no window with the same title, state and a clone of the click callback.
    Checkbox(Checkbox const& other);
    virtual ~Checkbox();

    virtual Checkbox* clone() const;
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual bool hasFocus() const;
    virtual StateType state() const;
    virtual void setState(StateType state);
    virtual void setChecked(bool on);
    virtual nuv::utils::Callback* clickCallback() const;
    // Takes ownership; the same object also answers double clicks.
    virtual void setClickCallback(nuv::utils::Callback* callback);
    virtual nuv::utils::Callback* doubleClickCallback() const;
    virtual void setDoubleClickCallback(nuv::utils::Callback* callback);

    // -1 and 1 stay, anything else is off.
    static StateType normalized(int32_t state);

private:
    Checkbox& operator=(Checkbox const&);

    void __constructMac(Rect const& cocoaFrame);
    void __constructCommon(std::string const& title, StateType state);

    StateType _state;
};

}  // namespace plugin
}  // namespace nuv
