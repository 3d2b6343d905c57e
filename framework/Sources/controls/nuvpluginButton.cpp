/*
 * Builds a push button on a Cocoa button view that is borderless and momentary. It shows either a
 * centered title in the panel font or an image chosen for the light or dark theme. The view and
 * its cell point back at the widget until the destructor clears them. A tracking area over the
 * view's bounds is added at construction and rebuilt by setFrame, so it follows the new size. Text
 * calls do nothing on image buttons, and the style only changes the key equivalent, while
 * idealWidth and idealHeight measure text in a temporary button.
 */
#include "framework/Sources/controls/nuvpluginButton.h"

#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/cocoa/x3b1d7e42CocoaButton.h"
#include "framework/cocoa/x3b1d7e42CocoaButtonCell.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTrackingArea.h"

namespace nuv {
namespace plugin {

namespace {

const NSTrackingAreaOptions kTracking = 67;  // entered and exited, moved, in the active application

// The view is 2 points wider on each side than the frame; for example x 10 with width 80 becomes x
// 8 with width 84.
Rect adjustment() { return Rect(-2, 0, 4, 0); }

Rect adjusted(Rect const& r) { return Rect(r.origin.x - 2, r.origin.y, r.size.width + 4, r.size.height); }

x3b1d7e42CocoaButton* cocoa(NSView* view) { return static_cast<x3b1d7e42CocoaButton*>(view); }

// The cell size of the text in a throw-away button with the plain font of that size.
NSSize cellSize(std::string const& text, NSRect frame, NSRect bounds, double fontSize)
{
    NSButton* b = static_cast<NSButton*>(alloc<NSButton>()->initWithFrame(frame));
    b->setFont(basePlainFontMac(fontSize));
    b->setTitle(stdStringToNSString(text));
    NSSize size = b->cell()->cellSizeForBounds(bounds);
    // The temporary button is released once it has been measured.
    b->release();
    return size;
}

}  // namespace

Button::Button(Rect const& frame, std::string const& text, nuv::utils::Callback* callback)
    : Widget(ButtonType, adjusted(frame), text), ClickWidget(), ImageWidget(), _style(NormalStyle)
{
    acquireSuite<AIUIThemeSuite>();
    _frameAdjustment = adjustment();
    __constructMac(adjusted(frame));
    ImageWidget::ImageIDs ids = allImageIDs();
    // Text buttons keep their current image ids, with bgOver turned on.
    ids.bgOver = true;
    ImageWidget::setAllImageIDs(ids);
    __constructCommon(text, callback);
}

Button::Button(Rect const& frame, ImageWidget::ImageIDs const& ids, nuv::utils::Callback* callback)
    : Widget(ButtonType, adjusted(frame), ""), ClickWidget(), ImageWidget(ids), _style(NormalStyle)
{
    acquireSuite<AIUIThemeSuite>();
    _frameAdjustment = adjustment();
    __constructMac(adjusted(frame));
    __constructCommon("", callback);
}

Button::Button(Point const& origin, double width, std::string const& text, nuv::utils::Callback* callback)
    : Widget(ButtonType, Rect(origin.x - 2, origin.y, width + 4, 21), text), ClickWidget(), ImageWidget(),
      _style(NormalStyle)
{
    acquireSuite<AIUIThemeSuite>();
    _frameAdjustment = adjustment();
    // The height is fixed at 21, and the width is adjusted the same way as in adjusted().
    __constructMac(Rect(origin.x - 2, origin.y, width + 4, 21));
    ImageWidget::ImageIDs ids = allImageIDs();
    ids.bgOver = true;
    ImageWidget::setAllImageIDs(ids);
    __constructCommon(text, callback);
}

Button::Button(Button const& other)
    : Widget(ButtonType, other._uiFrame(), other.text()), ClickWidget(), ImageWidget(other.allImageIDs()),
      _style(NormalStyle)
{
    acquireSuite<AIUIThemeSuite>();
    _frameAdjustment = other._frameAdjustment;
    __constructMac(other._uiFrame());
    // The click callback is cloned so that each button owns its own, and a null callback stays
    // null.
    __constructCommon(other.text(), other.clickCallback() ? other.clickCallback()->clone() : nullptr);
}

Button::~Button()
{
    if (_view) {
        cocoa(_view)->setButtonWidget(nullptr);
        // When the cell is not the custom cell class, only the view is unlinked.
        if (auto* cell = dynamic_cast<x3b1d7e42CocoaButtonCell*>(cocoa(_view)->cell()))
            cell->setButtonWidget(nullptr);
    }
}

Button* Button::clone() const { return new Button(*this); }

void Button::__constructMac(Rect const& frame)
{
    x3b1d7e42CocoaButton* view = static_cast<x3b1d7e42CocoaButton*>(alloc<x3b1d7e42CocoaButton>()->initWithFrame(frame.toNSRect()));
    _view = view;
    view->setButtonType(NSButtonTypeMomentaryChange);
    view->setBordered(false);
    view->setBezelStyle(NSBezelStyleSmallSquare);
    view->setFocusRingType(NSFocusRingTypeNone);
    view->setButtonWidget(this);
    if (auto* cell = dynamic_cast<x3b1d7e42CocoaButtonCell*>(view->cell()))
        cell->setButtonWidget(this);
    if (hasAnyImage()) {
        view->setImagePosition(NSImageOnly);
        double scale = 0;
        // The view keeps the image, so the reference returned here is released.
        if (NSImage* image = _getLightNSImage(1.0, scale)) {
            image->setSize(image->size());
            view->setImage(image);
            image->release();
        }
    } else {
        view->setImagePosition(NSNoImage);
        view->setAlignment(NSTextAlignmentCenter);
        view->setFont(panelPlainFontMac());
    }
    __addTrackingArea();
    // When the theme is dark, _adjustBrightness replaces the light image with the dark one.
    _adjustBrightness();
    _setupClickCallback(0.001);
}

void Button::__addTrackingArea()
{
    // The view holds the area once it is added, so this reference is released.
    NSTrackingArea* area = alloc<NSTrackingArea>()->initWithRect_options_owner_userInfo(_view->bounds(), kTracking, _view, nullptr);
    _view->addTrackingArea(area);
    area->release();
}

void Button::__constructCommon(std::string const& text, nuv::utils::Callback* callback)
{
    _style = NormalStyle;
    setText(text);
    setClickCallback(callback);
    _buttonTooltip = "";
}

void Button::setFrame(Rect const& frame)
{
    Widget::setFrame(frame);
    if (!_view)
        return;
    // The areas are copied into a vector first, so removing them does not disturb the loop.
    std::vector<NSTrackingArea*> areas = _view->trackingAreaList();
    for (NSTrackingArea* a : areas)
        _view->removeTrackingArea(a);
    __addTrackingArea();
}

std::string Button::text() const
{
    // Image buttons always report an empty text.
    if (hasAnyImage() || !_view)
        return "";
    NSString* title = cocoa(_view)->title();
    return nsStringToStdString(title);
}

void Button::setText(std::string const& text)
{
    // Image buttons keep no title, so the call does nothing.
    if (hasAnyImage())
        return;
    Widget::setText(text);
    if (_view)
        cocoa(_view)->setTitle(stdStringToNSString(text));
}

bool Button::hasFocus() const { return _view && cocoa(_view)->hasFocus(); }

std::string Button::tooltip() const { return _buttonTooltip; }

void Button::setTooltip(std::string const& tooltip) { _buttonTooltip = tooltip; }

void Button::_adjustBrightness()
{
    if (!hasAnyImage() || !_view)
        return;
    Illustrator* app = Illustrator::instance();
    double scale = 0;
    // With no application instance, the light image is used.
    NSImage* image = app && app->uiThemeDark() ? _getDarkNSImage(1.0, scale) : _getLightNSImage(1.0, scale);
    if (!image)
        return;
    image->setSize(image->size());
    cocoa(_view)->setImage(image);
    image->release();
}

Button::StyleType Button::style() const { return _style; }

void Button::setStyle(StyleType style)
{
    _style = style;
    if (!_view)
        return;
    x3b1d7e42CocoaButton* view = cocoa(_view);
    if (style == CancelStyle) {
        // The cancel style responds to Command-period.
        view->setKeyEquivalent(NSString::stringWithUTF8String("."));
        view->setKeyEquivalentModifierMask(NSEventModifierFlagCommand);
    } else if (style == DefaultStyle) {
        // The default style takes Return, and any other style clears the key equivalent.
        view->setKeyEquivalent(NSString::stringWithUTF8String("\r"));
    } else {
        view->setKeyEquivalent(NSString::string());
    }
}

double Button::idealWidth(std::string const& text, double height, double fontSize)
{
    // The bounds are 99999 wide so width hardly limits the measurement, and 20 is then added to
    // the width.
    return cellSize(text, NSMakeRect(0, 0, 100, height), NSMakeRect(0, 0, 99999, height), fontSize).width + 20;
}

double Button::idealHeight(std::string const& text, double width, double fontSize)
{
    // The height is measured within the given width, with bounds 99999 tall.
    return cellSize(text, NSMakeRect(0, 0, width, 100), NSMakeRect(0, 0, width, 99999), fontSize).height;
}

}  // namespace plugin
}  // namespace nuv
