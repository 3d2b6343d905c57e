#pragma once
// The push button: a text or image button (with rollover pictures), a style giving it a key
// equivalent (cancel: Escape in dialogs and Command-period; default: Return; normal: none),
// click and double-click callbacks, and a tooltip shown through the help manager.
#include <string>

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginImageWidget.h"
#include "framework/Sources/controls/nuvpluginWidget.h"

namespace nuv {
namespace plugin {

class Button : public Widget, public ClickWidget, public ImageWidget {
public:
    enum StyleType {
        CancelStyle = 1,
        DefaultStyle = 2,
        NormalStyle = 3,
    };

    // The callback (null allowed) becomes the owned click callback.
    Button(Rect const& frame, std::string const& text, nuv::utils::Callback* callback);
    Button(Rect const& frame, ImageWidget::ImageIDs const& ids, nuv::utils::Callback* callback);
    // Height 21.
    Button(Point const& origin, double width, std::string const& text, nuv::utils::Callback* callback);
    // A new view in no window, the normal style, a clone of the click callback only.
    Button(Button const& other);
    virtual ~Button();

    virtual Button* clone() const;
    virtual void setFrame(Rect const& frame);
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual bool hasFocus() const;
    virtual std::string tooltip() const;
    virtual void setTooltip(std::string const& tooltip);
    virtual void _adjustBrightness();
    virtual StyleType style() const;
    virtual void setStyle(StyleType style);

    // The cell width of the text in the plain font of that size, plus 20.
    static double idealWidth(std::string const& text, double height, double fontSize);
    static double idealHeight(std::string const& text, double width, double fontSize);

private:
    Button& operator=(Button const&);

    void __constructMac(Rect const& frame);
    void __constructCommon(std::string const& text, nuv::utils::Callback* callback);
    void __addTrackingArea();

    StyleType _style;
    std::string _buttonTooltip;
};

}  // namespace plugin
}  // namespace nuv
