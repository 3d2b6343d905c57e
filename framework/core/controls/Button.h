#pragma once
// The public push button handle: a text or image button with a style (cancel: Escape in dialogs
// and Command-period; default: Return; normal), click and double-click callbacks and rollover
// pictures. Copies share one button.
#include <string>

#include "framework/core/controls/ImageWithRolloverIDs.h"
#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/windows/WindowType.h"

namespace nuv {
namespace plugin {
class Button;
}
namespace core {

class Button : public Widget {
public:
    enum StyleType {
        CancelButtonStyle = 10,
        DefaultButtonStyle = 20,
        NormalButtonStyle = 30,
    };

    Button();
    Button(Button const& other);
    Button(Point const& origin, std::string const& text, double width);
    // As wide as idealWidth(text, 20, windowType).
    Button(Point const& origin, std::string const& text, WindowType windowType);
    Button(Rect const& frame, ImageWithRolloverIDs const& ids);
    Button(Rect const& frame, std::string const& text);
    virtual ~Button();

    virtual Button* clone() const;
    virtual Button* duplicate() const;
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual Button& operator=(Button const& other);
    virtual StyleType style() const;
    virtual void setStyle(StyleType style);
    virtual void click();
    virtual Callback* clickCallback() const;
    virtual void setClickCallback(Callback const& callback);
    virtual void doubleClick();
    virtual Callback* doubleClickCallback() const;
    virtual void setDoubleClickCallback(Callback const& callback);
    virtual ImageWithRolloverIDs imageIDs() const;
    virtual void setImageIDs(ImageWithRolloverIDs const& ids);
    virtual bool backgroundRollover() const;
    virtual void setBackgroundRollover(bool rollover);

    // Font size 10 for control bars and panels, 12 for modal and floating dialogs, else 11.
    static double idealWidth(std::string const& text, double height, WindowType windowType);
    static double idealHeight(std::string const& text, double width, WindowType windowType);

    // Lets the handle lookup make buttons.
    static void __registerHandleMaker();

private:
    nuv::plugin::Button* __button() const;
};

}  // namespace core
}  // namespace nuv
