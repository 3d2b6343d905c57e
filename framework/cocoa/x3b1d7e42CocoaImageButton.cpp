/*
 * Gives image buttons their rollover. Entering swaps in the theme's rollover picture from the
 * widget's image IDs. If there is no such picture but a background rollover is set, entering
 * redraws the face instead. Exiting puts back the plain picture and withdraws the tooltip. Resting
 * the mouse schedules the help manager's show: one second later, with a help data object built
 * from the widget's tooltip. Without a rollover widget only the mouse-over flag changes.
 */
#include "framework/cocoa/x3b1d7e42CocoaImageButton.h"

#include "framework/Sources/controls/nuvpluginImageWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/cocoa/x3b1d7e42CocoaHelpManager.h"
#include "framework/cocoa/x3b1d7e42CocoaHelpManagerData.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSString.h"

namespace {
const SEL kShowHelp("show:");

// True only when the host application exists and its UI theme is dark; this picks between the dark
// and light image IDs.
bool dark()
{
    nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
    return app && app->uiThemeDark();
}
}  // namespace

NSView* x3b1d7e42CocoaImageButton::initWithFrame(NSRect frame)
{
    if (!x3b1d7e42CocoaButtonBase::initWithFrame(frame))
        return nullptr;
    __widget = nullptr;
    __images = nullptr;
    __mouseOver = false;
    return this;
}

void x3b1d7e42CocoaImageButton::setRolloverWidget(nuv::plugin::Widget* widget, nuv::plugin::ImageWidget* images)
{
    __widget = widget;
    // A null widget clears the images too, so the images are only kept alongside a widget.
    __images = widget ? images : nullptr;
}

bool x3b1d7e42CocoaImageButton::showImage(short id)
{
    double scale = 0;
    NSImage* image = nuv::plugin::ImageWidget::getNSImage(id, 1.0, scale);
    if (!image)
        return false;
    image->setSize(image->size());
    setImage(image);
    image->release();
    return true;
}

NSObject* x3b1d7e42CocoaImageButton::helpData() const
{
    // A fresh, autoreleased data object per call, pointing back at this button and carrying the
    // widget's tooltip, or an empty string without a widget.
    auto* data = static_cast<x3b1d7e42CocoaHelpManagerData*>(alloc<x3b1d7e42CocoaHelpManagerData>()->init()->autorelease());
    data->setWidget(const_cast<x3b1d7e42CocoaImageButton*>(this));
    data->setStr(nuv::plugin::stdStringToNSString(__widget ? __widget->tooltip() : ""));
    return data;
}

void x3b1d7e42CocoaImageButton::mouseEntered(NSEvent* event)
{
    __mouseOver = true;
    x3b1d7e42CocoaButtonBase::mouseEntered(event);
    if (!__widget)
        return;
    nuv::plugin::ImageWidget::ImageIDs ids = __images->allImageIDs();
    // Example: in a dark theme with darkOverID 0 and bgOver set, no picture loads and the face is
    // only marked for redrawing.
    short id = dark() ? ids.darkOverID : ids.lightOverID;
    if (id != 0) {
        // A disabled widget keeps its current picture on entering.
        if (__widget->enabled())
            showImage(id);
    } else if (ids.bgOver) {
        setNeedsDisplay(true);
    }
}

void x3b1d7e42CocoaImageButton::mouseExited(NSEvent* event)
{
    __mouseOver = false;
    x3b1d7e42CocoaButtonBase::mouseExited(event);
    if (!__widget)
        return;
    nuv::plugin::ImageWidget::ImageIDs ids = __images->allImageIDs();
    short id = dark() ? ids.darkID : ids.lightID;
    if (id != 0) {
        // A disabled widget leaves the picture as it is. A picture that fails to load returns
        // here, before the tooltip is withdrawn.
        if (__widget->enabled() && !showImage(id))
            return;
    } else if (ids.bgOver) {
        setNeedsDisplay(true);
    }
    // Hides a shown tooltip and drops a pending show: request, so no tooltip appears after the
    // mouse has left.
    x3b1d7e42CocoaHelpManager* help = x3b1d7e42CocoaHelpManager::shared();
    if (help->visible())
        help->hide();
    NSObject::cancelPreviousPerformRequestsWithTarget_selector_object(help, kShowHelp, helpData());
}

void x3b1d7e42CocoaImageButton::mouseMoved(NSEvent* event)
{
    x3b1d7e42CocoaButtonBase::mouseMoved(event);
    // With no widget or an empty tooltip there is nothing to schedule.
    if (!__widget || __widget->tooltip().empty())
        return;
    x3b1d7e42CocoaHelpManager* help = x3b1d7e42CocoaHelpManager::shared();
    // While a tooltip shows, further moves neither reschedule it nor hide it.
    if (help->visible())
        return;
    NSObject* data = helpData();
    // Each move cancels the pending request and starts a new one, so the tooltip appears one
    // second after the mouse stops.
    NSObject::cancelPreviousPerformRequestsWithTarget_selector_object(help, kShowHelp, data);
    help->performSelector_withObject_afterDelay(kShowHelp, data, 1.0);
}
