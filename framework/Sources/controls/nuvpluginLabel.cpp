/*
 * A label that shows either text or a picture. The constructor picks the kind once and builds the
 * matching Cocoa view, which points back at the label. A click runs the click callback first. Then
 * it focuses a linked text field or text view, or toggles a pop-up panel that copies a linked
 * panel and is placed under the label on screen. The label holds at most one link at a time, since
 * each setter drops the others, and it keeps the two-way pointer with a field or view in step.
 * Liveness watches let it notice when a linked panel or a pop-up is gone.
 */
#include "framework/Sources/controls/nuvpluginLabel.h"

#include <algorithm>

#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/Sources/controls/nuvpluginTextView.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginPlatform.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/windows/nuvpluginBorderlessPanel.h"
#include "framework/Sources/windows/nuvpluginPanel.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaImageLabel.h"
#include "framework/cocoa/x3b1d7e42CocoaTextLabel.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSScreen.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTrackingArea.h"
#include "platform/appkit/NSWindow.h"
#include "platform/system/SystemClock.h"

namespace nuv {
namespace plugin {

namespace {
const NSTrackingAreaOptions kTracking = 0x43;  // entered and exited, moved, in the active application

bool dark()
{
    Illustrator* app = Illustrator::instance();
    // With no application, the light theme is assumed.
    return app && app->uiThemeDark();
}

// Value-initialised: every id is zero, so labels built with it are text labels.
ImageWidget::ImageIDs noImages() { return ImageWidget::ImageIDs(); }
}  // namespace

// Text labels are 18 points high.
Label::Label(Point const& origin, double width, std::string const& text)
    : Widget(LabelType, Rect(origin.x, origin.y, width, 18), text),
      TextWidget(Rect(origin.x, origin.y, width, 18), text, false), ClickWidget(), ImageWidget(noImages()),
      _linkedTextField(nullptr), _linkedTextView(nullptr), _linkedPanel(nullptr), _popup(nullptr), _imageLabel(false)
{
    acquireSuite<AIUIThemeSuite>();
    _frameAdjustment = Rect(0, 0, 0, 0);
    _constructMac(Rect(origin.x, origin.y, width, 18));
    __constructCommon(text);
}

Label::Label(Rect const& frame, ImageWidget::ImageIDs const& ids)
    : Widget(LabelType, frame, ""), TextWidget(frame, "", false), ClickWidget(), ImageWidget(ids),
      _linkedTextField(nullptr), _linkedTextView(nullptr), _linkedPanel(nullptr), _popup(nullptr), _imageLabel(false)
{
    // The label shows a picture only if some id is set; with all ids zero it is an empty text
    // label.
    _imageLabel = hasAnyImage();
    _frameAdjustment = Rect(0, 0, 0, 0);
    _constructMac(frame);
    __constructCommon("");
}

Label::Label(Label const& other)
    : Widget(LabelType, other._uiFrame(), other.text()), TextWidget(other._uiFrame(), other.text(), false),
      ClickWidget(), ImageWidget(other.allImageIDs()), _linkedTextField(nullptr), _linkedTextView(nullptr), _linkedPanel(nullptr), _popup(nullptr), _imageLabel(other._imageLabel)
{
    _frameAdjustment = other._frameAdjustment;
    _constructMac(other._uiFrame());
    __constructCommon(other.text());
    // Only the click callback is cloned; links, pop-up and tooltip start empty.
    if (other.clickCallback())
        setClickCallback(other.clickCallback()->clone());
}

Label::~Label()
{
    // Deletes the pop-up and clears the linked field's or view's pointer back to this label.
    __dropPanelLink();
    __dropLink();
    // The view may outlive the label, so its back pointer is cleared.
    if (auto* t = dynamic_cast<x3b1d7e42CocoaTextLabel*>(_view))
        t->setLabelWidget(nullptr);
    if (auto* i = dynamic_cast<x3b1d7e42CocoaImageLabel*>(_view))
        i->setLabelWidget(nullptr);
}

Label* Label::clone() const { return new Label(*this); }

void Label::_constructMac(Rect const& frame)
{
    if (_imageLabel) {
        auto* view = static_cast<x3b1d7e42CocoaImageLabel*>(alloc<x3b1d7e42CocoaImageLabel>()->initWithFrame(frame.toNSRect()));
        // Pictures are shown at their own size, not stretched to the frame.
        view->setImageScaling(NSImageScaleNone);
        view->setLabelWidget(this);
        _view = view;
    } else {
        auto* view = static_cast<x3b1d7e42CocoaTextLabel*>(alloc<x3b1d7e42CocoaTextLabel>()->initWithFrame(frame.toNSRect()));
        view->setSelectable(false);
        view->setEditable(false);
        view->setBordered(false);
        view->setBezeled(false);
        view->setDrawsBackground(false);
        view->setAlignment(NSTextAlignmentLeft);
        view->setFont(panelPlainFontMac());
        view->setLabelWidget(this);
        _view = view;
    }
    // These steps all need _view, so they come after it is built: tracking area, text setup,
    // colours or picture, then the click handler.
    __addTrackingArea();
    TextWidget::_constructMac();
    _adjustBrightness();
    _setupClickCallback(0);
}

void Label::__addTrackingArea()
{
    NSTrackingArea* area = alloc<NSTrackingArea>()->initWithRect_options_owner_userInfo(_view->bounds(), kTracking, _view, nullptr);
    _view->addTrackingArea(area);
    // No pointer is kept here; setFrame finds the area through the view's own list.
    area->release();
}

void Label::__constructCommon(std::string const& text)
{
    _linkedTextField = nullptr;
    _linkedTextView = nullptr;
    setText(text);
    _labelTooltip = "";
}

void Label::setBold(bool bold)
{
    // Styling calls are ignored on picture labels.
    if (!_imageLabel)
        TextWidget::setBold(bold);
}

void Label::setItalic(bool italic)
{
    if (!_imageLabel)
        TextWidget::setItalic(italic);
}

TextWidget::AlignmentType Label::alignment() const
{
    // Picture labels report alignment 0.
    return _imageLabel ? AlignmentType(0) : TextWidget::alignment();
}

void Label::setAlignment(AlignmentType alignment)
{
    if (!_imageLabel)
        TextWidget::setAlignment(alignment);
}

void Label::click()
{
    // The click callback may delete the label. After it, only a live, enabled label acts on its
    // link.
    Liveness::Watch watch = __liveness().watch();
    ClickWidget::click();
    if (!watch.alive() || !enabled())
        return;
    // At most one link is set, so this order matters only in that a panel link is used when there
    // is neither a field nor a view.
    if (_linkedTextField)
        _linkedTextField->focus();
    else if (_linkedTextView)
        _linkedTextView->focus();
    else if (__panel())
        __clickPopup();
}

void Label::__clickPopup()
{
    BorderlessPanel* popup = this->popup();
    _popup = popup;
    if (popup) {
        // Clicking the label of an open pop-up closes it.
        if (popup->visible()) {
            popup->hide();
            return;
        }
        // A click just after the pop-up hid itself is the click that hid it.
        if (popup->timeHidden() + 0.2 > nuvsystem::wallClockNow()) {
            popup->hide();
            return;
        }
    }
    BorderlessPanel* parent = nullptr;
    if (_window) {
        Rect pf = __panel()->frame();
        // The pop-up takes the linked panel's size plus the borderless panel's border allowances.
        Size size(pf.size.width + BorderlessPanel::widthAdjustment, pf.size.height + BorderlessPanel::heightAdjustment);
        if (popup) {
            popup->setSize(size);
        } else {
            // A new pop-up is watched, so popup() answers null once it has been deleted elsewhere.
            popup = _popup = new BorderlessPanel(Point(0, 0), size);
            _popupAlive = popup->__liveness().watch();
        }
        NSPoint anchor = NSMakePoint(0, 0);
        if (_view) {
            // The label's bounds go to window coordinates and then to the screen; with no window,
            // the window coordinates are used as they are.
            NSRect inWindow = _view->convertRect_toView(_view->bounds(), nullptr);
            anchor = _view->window() ? _view->window()->convertBaseToScreen(inWindow.origin) : inWindow.origin;
            // The anchor sits half the label's height below the label's lower edge.
            anchor.y -= _view->frame().size.height / 2;
        }
        // The span starts at x 0 with the width from screenDimensions and grows to cover every
        // screen. For example, 0 to 1440 plus a screen at -1920 that is 1920 wide gives left -1920
        // and width 3360.
        double left = 0;
        double width = screenDimensions().width;
        if (NSArray* screens = NSScreen::screens())
            for (NSUInteger i = 0; i < screens->count(); ++i) {
                NSScreen* screen = dynamic_cast<NSScreen*>(screens->objectAtIndex(i));
                if (!screen)
                    continue;
                NSRect f = screen->frame();
                double newLeft = std::min(left, (double)f.origin.x);
                double newRight = std::max(left + width, (double)(f.origin.x + f.size.width));
                left = newLeft;
                width = newRight - newLeft;
            }
        double popupWidth = popup->size().width;
        // A pop-up past the right edge moves to 10 points inside it: with a right edge of 1440 and
        // a width of 200, an anchor of 1300 becomes 1230. One past the left edge moves to 10
        // points inside that edge.
        if (anchor.x + popupWidth > left + width)
            anchor.x = left + width - popupWidth - 10;
        else if (anchor.x < left)
            anchor.x = left + 10;
        popup->setOrigin(Point(anchor.x, anchor.y));
        // For window type -1, the visible borderless panel whose content is this window is kept
        // open and is handed to the new pop-up.
        if (_window->windowType() == -1) {
            for (BorderlessPanel* p : BorderlessPanel::__borderlessPanels)
                if (p && p->visible() && p->content() == _window) {
                    parent = p;
                    break;
                }
            if (parent)
                parent->setKeepOpen(true);
        }
    }
    // With no window, an existing pop-up reopens where it was; with no pop-up either, nothing
    // happens.
    if (!popup)
        return;
    // The pop-up is refilled from the panel each time it opens.
    popup->populateFromPanel(__panel());
    popup->show();
    popup->setDismissLater(parent);
}

void Label::setFrame(Rect const& frame)
{
    Widget::setFrame(frame);
    if (!_view)
        return;
    // Every tracking area on the view is removed, and then one is added for the new bounds.
    std::vector<NSTrackingArea*> areas = _view->trackingAreaList();
    for (NSTrackingArea* a : areas)
        _view->removeTrackingArea(a);
    __addTrackingArea();
}

std::string Label::text() const
{
    auto* view = dynamic_cast<x3b1d7e42CocoaTextLabel*>(_view);
    // Picture labels, and views of any other kind, report empty text.
    if (_imageLabel || !view)
        return "";
    NSString* s = view->stringValue();
    return nsStringToStdString(s);
}

void Label::setText(std::string const& text)
{
    if (_imageLabel)
        return;
    Widget::setText(text);
    if (auto* view = dynamic_cast<x3b1d7e42CocoaTextLabel*>(_view))
        view->setStringValue(stdStringToNSString(text));
}

bool Label::__showThemePicture()
{
    ImageWidget::ImageIDs ids = allImageIDs();
    double scale = 0;
    // Always uses the 1x id at scale 1, whatever the display scale.
    NSImage* image = ImageWidget::getNSImage(dark() ? ids.darkID : ids.lightID, 1.0, scale);
    auto* view = dynamic_cast<x3b1d7e42CocoaImageLabel*>(_view);
    // With no picture, the view keeps what it showed before and false is returned.
    if (!image)
        return false;
    if (view)
        view->setImage(image);
    // The view now has the image, so the reference from the load is given back.
    image->release();
    return true;
}

void Label::setAllImageIDs(ImageWidget::ImageIDs const& ids)
{
    // A text label keeps its ids and takes only bgOver from the new set.
    if (!_imageLabel) {
        ImageWidget::ImageIDs kept = allImageIDs();
        kept.bgOver = ids.bgOver;
        ImageWidget::setAllImageIDs(kept);
        return;
    }
    ImageWidget::setAllImageIDs(ids);
    __showThemePicture();
}

TextField* Label::linkedTextField() const { return _linkedTextField; }

void Label::setLinkedTextField(TextField* field)
{
    // A field already linked to another label is first taken from that label, so the old label no
    // longer points at it.
    if (field && field->linkedLabel()) {
        field->linkedLabel()->setLinkedTextField(nullptr);
        field->__setLinkedLabelPointer(nullptr);
    }
    // Any panel link and its pop-up are dropped too, so only one link is held at a time.
    __dropPanelLink();
    __dropLink();
    _linkedTextField = field;
    if (field)
        field->__setLinkedLabelPointer(this);
}

void Label::__dropLink()
{
    if (_linkedTextField)
        _linkedTextField->__setLinkedLabelPointer(nullptr);
    _linkedTextField = nullptr;
    if (_linkedTextView)
        _linkedTextView->__setLinkedLabelPointer(nullptr);
    _linkedTextView = nullptr;
}

TextView* Label::linkedTextView() const { return _linkedTextView; }

Panel* Label::linkedPanel() const { return __panel(); }

void Label::setLinkedPanel(Panel* panel)
{
    __dropLink();
    // The pop-up survives only when the same panel is linked again.
    if (panel != __panel())
        __deletePopup();
    _linkedPanel = panel;
    // The watch tells a deleted panel apart from a live one.
    _linkedPanelAlive = panel ? panel->__liveness().watch() : Liveness::Watch();
    update();
}

BorderlessPanel* Label::popup() const
{
    // At pre-shut-down the framework deletes every pop-up itself.
    return _popupAlive.alive() ? _popup : nullptr;
}

void Label::__deletePopup()
{
    BorderlessPanel* popup = this->popup();
    // The label forgets the pop-up before hiding and deleting it.
    _popup = nullptr;
    _popupAlive = Liveness::Watch();
    if (!popup)
        return;
    // Hidden first: a deleted pop-up must not leave its window on screen.
    popup->hide();
    // The pop-up is emptied before it is deleted.
    popup->populateFromPanel(nullptr);
    delete popup;
}

void Label::__dropPanelLink()
{
    __deletePopup();
    _linkedPanel = nullptr;
    _linkedPanelAlive = Liveness::Watch();
}

void Label::setLinkedTextView(TextView* view)
{
    if (view && view->linkedLabel()) {
        view->linkedLabel()->setLinkedTextView(nullptr);
        view->__setLinkedLabelPointer(nullptr);
    }
    __dropPanelLink();
    __dropLink();
    _linkedTextView = view;
    if (view)
        view->__setLinkedLabelPointer(this);
}

std::string Label::tooltip() const { return _labelTooltip; }

void Label::setTooltip(std::string const& tooltip) { _labelTooltip = tooltip; }

bool Label::hasFocus() const
{
    if (auto* t = dynamic_cast<x3b1d7e42CocoaTextLabel*>(_view))
        return t->hasFocus();
    if (auto* i = dynamic_cast<x3b1d7e42CocoaImageLabel*>(_view))
        return i->hasFocus();
    return false;
}

void Label::_adjustBrightness()
{
    // Picture labels reload their picture for the current theme.
    if (_imageLabel) {
        __showThemePicture();
        return;
    }
    auto* view = dynamic_cast<x3b1d7e42CocoaTextLabel*>(_view);
    Illustrator* app = Illustrator::instance();
    if (!view || !app)
        return;
    // Enabled text takes the panel theme's text colour. Disabled text is light gray on a dark
    // theme and dark gray on a light one.
    Color c = enabled() ? app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::TextThemeComponent)
                        : (dark() ? Color::lightGray() : Color::darkGray());
    view->setTextColor(c.toNSColor());
}

}  // namespace plugin
}  // namespace nuv
