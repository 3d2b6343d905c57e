#pragma once
// The public colour well handle: a swatch of an art colour that opens the host's colour picker
// when clicked and runs its value-changed callback when the user confirms a colour. Copies share
// one well.
#include "framework/core/controls/Widget.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/paint/ArtColor.h"

namespace nuv {
namespace plugin {
class ColorWell;
}
namespace core {

class ColorWell : public Widget {
public:
    ColorWell();
    ColorWell(ColorWell const& other);
    ColorWell(Rect const& frame, ArtColor const& color);
    virtual ~ColorWell();

    virtual ColorWell* clone() const;
    virtual ColorWell* duplicate() const;
    virtual ColorWell& operator=(ColorWell const& other);
    // Black for an empty handle.
    virtual ArtColor currentColor() const;
    // A gradient shows its colour at position 0; a pattern changes nothing. Runs no callback.
    virtual void setCurrentColor(ArtColor const& color);
    // Runs the value-changed callback as a confirmed pick would.
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(Callback const& callback);

    // Lets the handle lookup make colour wells.
    static void __registerHandleMaker();

private:
    nuv::plugin::ColorWell* __well() const;
};

}  // namespace core
}  // namespace nuv
