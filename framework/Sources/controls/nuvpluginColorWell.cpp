/*
 * A colour swatch whose Cocoa view sends its action to a separate target that opens the host's
 * colour picker. A confirmed colour without hue is simplified to gray, stored as one of four kinds
 * and reported through valueChanged. A cancelled pick or an unhandled kind leaves the colour as it
 * was. A static flag tells other code whether a picker is open.
 */
#include "framework/Sources/controls/nuvpluginColorWell.h"

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"
#include "framework/cocoa/x3b1d7e42CocoaColorWell.h"
#include "framework/cocoa/x3b1d7e42CocoaColorWellCell.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Numeric.h"
#include "platform/appkit/NSString.h"
#include "platform/sdk/AIPaintStyleSuite.h"

namespace nuv {
namespace plugin {

bool ColorWell::__colorPickerShowing = false;

namespace {

x3b1d7e42CocoaColorWell* cocoa(NSView* view) { return static_cast<x3b1d7e42CocoaColorWell*>(view); }

// Components this close count as equal: a picked colour without hue is kept as gray.
const double kSameChannel = 0.11 / 255.0;
// Lab a and b both within this of 0, or both within it of -1, count as hueless.
const double kZeroLab = 0.0001;

}  // namespace

ColorWell::ColorWell(Rect const& frame, ArtColor const& color)
    : Widget(ColorWellType, frame, ""), ValueChangedWidget(), _color(color), _pickerTarget(nullptr)
{
    _frameAdjustment = Rect();
    _constructMac(frame);
}

ColorWell::ColorWell(ColorWell const& other)
    : Widget(ColorWellType, other._uiFrame(), other.text()),
      ValueChangedWidget(),
      _color(other._color),
      _pickerTarget(nullptr)
{
    _frameAdjustment = other._frameAdjustment;
    _constructMac(other._uiFrame());
    if (nuv::utils::Callback* cb = other.valueChangedCallback())
        setValueChangedCallback(cb->clone());
}

ColorWell::~ColorWell()
{
    // The target goes first, so no queued action reaches __showPickerCallback on a dying object;
    // then the view's target and the cell's back pointer are cleared.
    __retireCocoaTarget(_pickerTarget);
    if (_view) {
        cocoa(_view)->setTarget(nullptr);
        if (auto* cell = dynamic_cast<x3b1d7e42CocoaColorWellCell*>(cocoa(_view)->cell()))
            cell->setColorWellWidget(nullptr);
    }
}

ColorWell* ColorWell::clone() const { return new ColorWell(*this); }

void ColorWell::_constructMac(Rect const& frame)
{
    auto* view = static_cast<x3b1d7e42CocoaColorWell*>(alloc<x3b1d7e42CocoaColorWell>()->initWithFrame(frame.toNSRect()));
    _view = view;
    view->setTitle(NSString::string());
    view->setFocusRingType(NSFocusRingTypeNone);
    if (auto* cell = dynamic_cast<x3b1d7e42CocoaColorWellCell*>(view->cell()))
        cell->setColorWellWidget(this);
    _setupValueChangedCallback();
    // The view's action is pointed at this picker target, which is set after
    // _setupValueChangedCallback has run.
    _pickerTarget = static_cast<x3b1d7e42CocoaCallback*>(alloc<x3b1d7e42CocoaCallback>()->initWithCallback(
        new nuv::utils::__Callback<ColorWell>(this, &ColorWell::__showPickerCallback)));
    view->setTarget(_pickerTarget);
    view->setAction(SEL("execute:"));
}

bool ColorWell::hasFocus() const { return _view && cocoa(_view)->hasFocus(); }

ArtColor ColorWell::currentColor() const { return _color; }

void ColorWell::setCurrentColor(ArtColor const& color)
{
    _color = color;
    __updateColorMac();
}

void ColorWell::__updateColorMac()
{
    // Only a redraw is requested; no callback runs.
    if (_view)
        _view->setNeedsDisplay(true);
}

bool ColorWell::colorPickerShowing() { return __colorPickerShowing; }

void ColorWell::__showPickerCallback()
{
    AIPaintStyleSuite* suite = acquireSuite<AIPaintStyleSuite>();
    if (!suite || !suite->ShowColorPicker)
        return;
    int kind = _color.colorType();
    // Gray, Lab and HSB colours reach the picker as RGB; other kinds go as they are.
    AIColor record = (kind == ArtColor::GrayType || kind == ArtColor::LabType || kind == ArtColor::HSBType)
                         ? _color.asRGB().toAIColor()
                         : _color.toAIColor();
    // The previous value is restored rather than false, so a picker opened inside another keeps
    // the flag true for the outer one.
    bool saved = __colorPickerShowing;
    __colorPickerShowing = true;
    // Zero counts as cancelled and leaves the colour unchanged.
    bool confirmed = suite->ShowColorPicker(&record) != 0;
    __colorPickerShowing = saved;
    if (!confirmed)
        return;

    ArtColor picked(record);
    switch (picked.colorType()) {
    case ArtColor::RGBType:
    case ArtColor::CMYKType:
    case ArtColor::NamedRGBType:
    case ArtColor::NamedCMYKType: {
        AIThreeColorStyle rgb = picked.toAIThreeColor();
        // Channels equal within 0.11/255 count as gray: red 0.5, green 0.5002 and blue 0.5 becomes
        // gray.
        if (nuv::utils::equalWithinTol(rgb.red, rgb.green, kSameChannel) &&
            nuv::utils::equalWithinTol(rgb.green, rgb.blue, kSameChannel))
            picked = picked.asGray();
        break;
    }
    case ArtColor::LabType:
    case ArtColor::NamedLabType: {
        AILabColorStyle lab = picked.toAILabColor();
        bool zero = nuv::utils::equalWithinTol(lab.a, 0, kZeroLab) && nuv::utils::equalWithinTol(lab.b, 0, kZeroLab);
        bool minusOne = nuv::utils::equalWithinTol(lab.a, -1, kZeroLab) && nuv::utils::equalWithinTol(lab.b, -1, kZeroLab);
        if (zero || minusOne)
            picked = picked.asGray();
        break;
    }
    default:
        break;
    }
    // Each kind is stored through its own conversion, so a named colour is kept as its plain kind.
    switch (picked.colorType()) {
    case ArtColor::GrayType:
        _color = picked.asGray();
        break;
    case ArtColor::RGBType:
    case ArtColor::NamedRGBType:
        _color = picked.asRGB();
        break;
    case ArtColor::CMYKType:
    case ArtColor::NamedCMYKType:
        _color = picked.asCMYK();
        break;
    case ArtColor::LabType:
    case ArtColor::NamedLabType:
        _color = picked.asLab();
        break;
    default:
        // Nothing was stored, so nothing changed.
        return;
    }
    valueChanged();
}

}  // namespace plugin
}  // namespace nuv
