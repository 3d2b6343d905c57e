/*
 * Wraps an AppKit button as a framework radio button, titled or showing pictures. Its chosen state
 * lives in the view and is only mirrored in _recordedState. Every click reaches __processClick
 * through one internal callback held in both ClickWidget slots. __processClick keeps a chosen
 * button chosen, applies the group rule in __fixGroupState, and then runs the separate user
 * callback. The rule changes other members through __setState, which writes their views without
 * starting their own rules.
 */
#include "framework/Sources/controls/nuvpluginRadioButton.h"

#include <vector>

#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/controls/nuvpluginRadioButtonGroup.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/cocoa/x3b1d7e42CocoaRadioButton.h"
#include "framework/cocoa/x3b1d7e42CocoaRadioButtonCell.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTrackingArea.h"

namespace nuv {
namespace plugin {

namespace {

const NSButtonType kSwitchButton = NSButtonType(3);
const NSTrackingAreaOptions kTracking = 0x43;  // entered and exited, moved, in the active application

// Shifts the location 3 left and 4 down on y and fixes the height at 22: location (10, 20) with
// width 100 gives Rect(7, 16, 100, 22).
Rect textFrame(Point const& loc, double width) { return Rect(loc.x - 3, loc.y - 4, width, 22); }

Rect imageFrame(Rect const& r) { return Rect(r.origin.x - 3, r.origin.y - 4, r.size.width, r.size.height); }

x3b1d7e42CocoaRadioButton* cocoa(NSView* view) { return static_cast<x3b1d7e42CocoaRadioButton*>(view); }

ImageWidget::ImageIDs noImages()
{
    ImageWidget::ImageIDs ids = {};
    return ids;
}

}  // namespace

RadioButton::StateType RadioButton::normalized(int32_t state)
{
    // state() passes every view value through here: 2, for example, reads as off.
    return state == MixedState ? MixedState : state == OnState ? OnState : OffState;
}

RadioButton::RadioButton(Point const& loc, double width, std::string const& title, StateType state)
    : Widget(RadioButtonType, textFrame(loc, width), title),
      ClickWidget(),
      ImageWidget(noImages()),
      _group(nullptr),
      _hasBorders(false),
      _recordedState(OffState),
      _userCallback(nullptr)
{
    _frameAdjustment = Rect(-3, -4, 0, 0);
    // The view must exist before __constructCommon, because setText and setState write the title
    // and state into it.
    __constructMac(textFrame(loc, width));
    __constructCommon(title, state);
}

RadioButton::RadioButton(Point const& loc, double width, std::string const& title, bool chosen)
    : RadioButton(loc, width, title, chosen ? OnState : OffState)
{
}

RadioButton::RadioButton(Rect const& frame, ImageWidget::ImageIDs const& ids, bool borders, bool chosen)
    : Widget(RadioButtonType, imageFrame(frame), ""),
      ClickWidget(),
      ImageWidget(ids),
      _group(nullptr),
      _hasBorders(borders),
      _recordedState(OffState),
      _userCallback(nullptr)
{
    _frameAdjustment = Rect(-3, -4, 0, 0);
    __constructMac(imageFrame(frame));
    __constructCommon("", chosen ? OnState : OffState);
}

RadioButton::RadioButton(RadioButton const& other)
    : Widget(RadioButtonType, other._uiFrame(), other.text()),
      ClickWidget(),
      ImageWidget(other.allImageIDs()),
      _group(nullptr),
      _hasBorders(other._hasBorders),
      _recordedState(OffState),
      _userCallback(nullptr)
{
    _frameAdjustment = other._frameAdjustment;
    __constructMac(other._uiFrame());
    // The state is read from the other button's view; the copy starts outside any group, so no
    // group rule runs.
    __constructCommon(other.text(), other.state());
    if (other._userCallback)
        _userCallback = other._userCallback->clone();
}

RadioButton::~RadioButton()
{
    // The click slot owns the internal callback.
    _forgetDoubleClickCallback();
    delete _userCallback;
    _userCallback = nullptr;
    if (_group)
        _group->remove(this);
    // The view and its cell hold pointers back to this widget; clearing them stops either from
    // calling into it after destruction.
    if (_view) {
        cocoa(_view)->setRadioButtonWidget(nullptr);
        if (auto* cell = dynamic_cast<x3b1d7e42CocoaRadioButtonCell*>(cocoa(_view)->cell()))
            cell->setRadioButtonWidget(nullptr);
    }
}

RadioButton* RadioButton::clone() const { return new RadioButton(*this); }

void RadioButton::__constructMac(Rect const& frame)
{
    auto* view = static_cast<x3b1d7e42CocoaRadioButton*>(alloc<x3b1d7e42CocoaRadioButton>()->initWithFrame(frame.toNSRect()));
    _view = view;
    view->setRadioButtonWidget(this);
    view->setButtonType(kSwitchButton);
    view->setFocusRingType(NSFocusRingTypeNone);
    if (auto* cell = dynamic_cast<x3b1d7e42CocoaRadioButtonCell*>(view->cell()))
        cell->setRadioButtonWidget(this);
    // Only picture buttons get an image, a bordered square face and a tracking area; the tracking
    // area is added even when no light image was obtained.
    if (hasAnyImage()) {
        double scale = 0;
        if (NSImage* image = _getLightNSImage(1.0, scale)) {
            image->setSize(image->size());
            view->setImage(image);
            image->release();
            view->setBordered(true);
            view->setBezelStyle(NSBezelStyleShadowlessSquare);
            view->buttonCell()->setShowsStateBy(6);
        }
        __addTrackingArea();
    }
    _adjustBrightness();
    _setupClickCallback(0.0);
}

void RadioButton::__addTrackingArea()
{
    // The area covers the bounds at this moment, so setFrame replaces it after a resize; the view
    // keeps the area, so the local reference is released.
    NSTrackingArea* area = alloc<NSTrackingArea>()->initWithRect_options_owner_userInfo(_view->bounds(), kTracking, _view, nullptr);
    _view->addTrackingArea(area);
    area->release();
}

void RadioButton::__constructCommon(std::string const& title, StateType state)
{
    _recordedState = OffState;
    setText(title);
    setState(state);
    _userCallback = nullptr;
    // One internal callback answers clicks and double clicks; the click slot owns it.
    nuv::utils::Callback* internal = new nuv::utils::__Callback<RadioButton>(this, &RadioButton::__processClick);
    // Emptying the double-click slot first leaves the click slot as the only owner of the internal
    // object, as the destructor expects.
    _forgetDoubleClickCallback();
    ClickWidget::setClickCallback(internal);
    ClickWidget::setDoubleClickCallback(internal);
    _radioTooltip = "";
}

void RadioButton::setFrame(Rect const& frame)
{
    Widget::setFrame(frame);
    if (!_view || !hasAnyImage())
        return;
    // Every tracking area on the view is removed, then one is added for the new bounds.
    std::vector<NSTrackingArea*> areas = _view->trackingAreaList();
    for (NSTrackingArea* a : areas)
        _view->removeTrackingArea(a);
    __addTrackingArea();
}

std::string RadioButton::text() const
{
    if (hasAnyImage() || !_view)
        return "";
    NSString* title = cocoa(_view)->title();
    return nsStringToStdString(title);
}

void RadioButton::setText(std::string const& text)
{
    if (hasAnyImage())
        return;
    Widget::setText(text);
    if (_view)
        cocoa(_view)->setTitle(stdStringToNSString(text));
}

bool RadioButton::hasFocus() const { return _view && cocoa(_view)->hasFocus(); }

std::string RadioButton::tooltip() const { return _radioTooltip; }

void RadioButton::setTooltip(std::string const& tooltip) { _radioTooltip = tooltip; }

void RadioButton::_adjustBrightness()
{
    if (!hasAnyImage() || !_view)
        return;
    Illustrator* app = Illustrator::instance();
    double scale = 0;
    NSImage* image = app && app->uiThemeDark() ? _getDarkNSImage(1.0, scale) : _getLightNSImage(1.0, scale);
    if (!image)
        return;
    image->setSize(image->size());
    cocoa(_view)->setImage(image);
    image->release();
}

RadioButton::StateType RadioButton::state() const
{
    // Read from the view, not _recordedState, so it includes the change AppKit made on a click.
    if (!_view)
        return OffState;
    return normalized((int32_t)cocoa(_view)->state());
}

// Writes one view without any group rule, so members changed by the rule do not start rules of
// their own.
void RadioButton::__setState(StateType state)
{
    _recordedState = state;
    if (_view)
        cocoa(_view)->setState(state == MixedState ? -1 : state == OnState ? 1 : 0);
}

void RadioButton::setState(StateType state)
{
    _recordedState = state;
    __setState(state);
    __fixGroupState();
}

void RadioButton::setChosen(bool chosen) { setState(chosen ? OnState : OffState); }

void RadioButton::__fixGroupState()
{
    if (!_group)
        return;
    StateType s = state();
    int on = 0, mixed = 0;
    RadioButton* lastMixed = nullptr;
    // A copy: a member's own rule may run below.
    std::vector<RadioButton*> members(_group->buttons()->begin(), _group->buttons()->end());
    for (RadioButton* m : members) {
        if (!m)
            continue;
        // Every member goes off, this one too, and the last step turns it back on: with A, B and C
        // and B on, setting A on turns all three off, then A on.
        if (s == OnState) {
            m->__setState(OffState);
        } else if (s == MixedState) {
            if (m->state() == OnState)
                m->__setState(MixedState);
        } else {
            // This button, now off, counts neither as on nor as mixed.
            if (m->state() == OnState)
                ++on;
            else if (m->state() == MixedState) {
                ++mixed;
                lastMixed = m;
            }
        }
    }
    if (s == OffState && _group->defaultButton()) {
        if (on == 0 && mixed == 0)
            _group->defaultButton()->__setState(OnState);
        else if (mixed == 1 && lastMixed)
            lastMixed->setState(OnState);
    }
    // Restores this button's own state after the loop, which turned it off in the on case.
    __setState(s);
}

void RadioButton::__processClick()
{
    // AppKit has just turned a chosen button off: a chosen radio button stays chosen.
    if (_recordedState == OnState)
        setState(OnState);
    // After a click turned an unchosen button on, this turns the other members off; after the
    // restore above it changes nothing more.
    __fixGroupState();
    // The click is recorded, so an ungrouped button chosen by a click stays chosen as well.
    _recordedState = state();
    if (_userCallback)
        __runCallback(this, _userCallback);
}

nuv::utils::Callback* RadioButton::clickCallback() const { return _userCallback; }

void RadioButton::setClickCallback(nuv::utils::Callback* callback)
{
    // Takes ownership: the previous user callback is deleted unless the same object comes in
    // again; the internal callback in the ClickWidget slot stays.
    if (callback != _userCallback)
        delete _userCallback;
    _userCallback = callback;
}

nuv::utils::Callback* RadioButton::doubleClickCallback() const { return nullptr; }

void RadioButton::setDoubleClickCallback(nuv::utils::Callback* callback)
{
    // The user callback and the internal one are still in use, so they are not deleted.
    if (callback != _userCallback && callback != ClickWidget::clickCallback())
        delete callback;
}

RadioButtonGroup* RadioButton::group() const { return _group; }

bool RadioButton::hasBorders() const { return _hasBorders; }

}  // namespace plugin
}  // namespace nuv
