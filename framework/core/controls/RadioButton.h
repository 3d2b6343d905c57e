#pragma once
// The public radio button handle: a titled choice, or a picture on a square face with rollover
// pictures, with a click callback. Copies share one radio button.
#include <cstdint>
#include <string>

#include "framework/core/controls/ImageWithRolloverIDs.h"
#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/windows/WindowType.h"

namespace nuv {
namespace plugin {
class RadioButton;
class RadioButtonGroup;
}  // namespace plugin
namespace core {

class RadioButton : public Widget {
public:
    enum StateType : int32_t {
        MixedState = -1,
        OffState = 0,
        OnState = 1,
    };

    RadioButton();
    RadioButton(RadioButton const& other);
    // An image radio button; borders draws a frame round its face.
    RadioButton(Rect const& frame, ImageWithRolloverIDs const& ids, bool borders, bool chosen);
    RadioButton(Point const& loc, std::string const& title, double width, StateType state);
    // As wide as idealWidth(title, 22, containerType).
    RadioButton(Point const& loc, std::string const& title, WindowType containerType, StateType state);
    virtual ~RadioButton();

    virtual RadioButton* clone() const;
    virtual RadioButton* duplicate() const;
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual RadioButton& operator=(RadioButton const& other);
    virtual StateType state() const;
    virtual void setState(StateType state);
    virtual void setChosen(bool chosen);
    virtual bool hasBorders() const;
    // Groups are the framework's own; a public handle is never given one, so this is null.
    virtual nuv::plugin::RadioButtonGroup* group() const;
    virtual void click();
    virtual Callback* clickCallback() const;
    virtual void setClickCallback(Callback const& callback);
    virtual ImageWithRolloverIDs imageIDs() const;
    // Keeps the background rollover setting.
    virtual void setImageIDs(ImageWithRolloverIDs const& ids);
    virtual bool backgroundRollover() const;
    virtual void setBackgroundRollover(bool rollover);

    // The button's ideal width at 10 points for control bars and panels, 12 for dialogs, else 11.
    static double idealWidth(std::string const& text, double height, WindowType containerType);

    // Lets the handle lookup make radio buttons.
    static void __registerHandleMaker();

private:
    nuv::plugin::RadioButton* __radioButton() const;
};

}  // namespace core
}  // namespace nuv
