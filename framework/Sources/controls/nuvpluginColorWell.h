#pragma once
// A swatch of one art colour. A click opens the host's colour picker with it; a confirmed colour
// is kept as gray, RGB, CMYK or Lab and the value-changed callback runs. Setting the colour from
// code only redraws the swatch.
#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/paint/nuvpluginArtColor.h"

class x3b1d7e42CocoaCallback;

namespace nuv {
namespace plugin {

class ColorWell : public Widget, public ValueChangedWidget {
public:
    // The colour is taken whatever its kind.
    ColorWell(Rect const& frame, ArtColor const& color);
    // A new view in no window with the colour and a clone of the value-changed callback.
    ColorWell(ColorWell const& other);
    virtual ~ColorWell();

    virtual ColorWell* clone() const;
    virtual bool hasFocus() const;
    virtual ArtColor currentColor() const;
    // Runs no callback.
    virtual void setCurrentColor(ArtColor const& color);
    virtual void _constructMac(Rect const& frame);

    // True while a colour well has the host's picker open.
    static bool colorPickerShowing();
    static bool __colorPickerShowing;

    // The button's action: the picker.
    void __showPickerCallback();

private:
    ColorWell& operator=(ColorWell const&);

    void __updateColorMac();

    ArtColor _color;
    x3b1d7e42CocoaCallback* _pickerTarget;
};

}  // namespace plugin
}  // namespace nuv
