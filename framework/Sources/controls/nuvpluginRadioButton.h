#pragma once
// The radio button: a titled switch with a round mark, or a picture on a square face with
// rollover pictures. In a group a chosen button stays chosen when clicked again and turns the
// others off; the group's default button comes on when none is. The control is never allowed
// the mixed state.
#include <string>

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginImageWidget.h"
#include "framework/Sources/controls/nuvpluginWidget.h"

namespace nuv {
namespace plugin {

class RadioButtonGroup;

class RadioButton : public Widget, public ClickWidget, public ImageWidget {
public:
    enum StateType : int32_t {
        MixedState = -1,
        OffState = 0,
        OnState = 1,
    };

    RadioButton(Point const& loc, double width, std::string const& title, StateType state);
    RadioButton(Point const& loc, double width, std::string const& title, bool chosen);
    RadioButton(Rect const& frame, ImageWidget::ImageIDs const& ids, bool borders, bool chosen);
    // A new view in no window and no group, with the title, pictures, state and a clone of the
    // user's callback.
    RadioButton(RadioButton const& other);
    virtual ~RadioButton();

    virtual RadioButton* clone() const;
    virtual void setFrame(Rect const& frame);
    // Empty for an image radio button, which ignores setText.
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual bool hasFocus() const;
    // Shown by the pointer handling of image radio buttons.
    virtual std::string tooltip() const;
    virtual void setTooltip(std::string const& tooltip);
    virtual void _adjustBrightness();
    virtual StateType state() const;
    // Applies the group rule.
    virtual void setState(StateType state);
    virtual void setChosen(bool chosen);
    // The user's callback, run after each click of the user and by click().
    virtual nuv::utils::Callback* clickCallback() const;
    virtual void setClickCallback(nuv::utils::Callback* callback);
    virtual nuv::utils::Callback* doubleClickCallback() const;
    // Takes ownership and disposes of it: a double click is two clicks.
    virtual void setDoubleClickCallback(nuv::utils::Callback* callback);
    virtual RadioButtonGroup* group() const;
    virtual bool hasBorders() const;

    // -1 and 1 stay, anything else is off.
    static StateType normalized(int32_t state);

    // Used by the group.
    void __setGroup(RadioButtonGroup* group) { _group = group; }

private:
    RadioButton& operator=(RadioButton const&);

    void __constructMac(Rect const& frame);
    void __constructCommon(std::string const& title, StateType state);
    void __addTrackingArea();
    void __setState(StateType state);
    void __fixGroupState();
    void __processClick();

    RadioButtonGroup* _group;
    bool _hasBorders;
    StateType _recordedState;
    nuv::utils::Callback* _userCallback;
    std::string _radioTooltip;
};

}  // namespace plugin
}  // namespace nuv
