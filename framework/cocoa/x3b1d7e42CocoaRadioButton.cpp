#include "framework/cocoa/x3b1d7e42CocoaRadioButton.h"

#include "framework/Sources/controls/nuvpluginRadioButton.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/cocoa/x3b1d7e42CocoaHelpManager.h"
#include "framework/cocoa/x3b1d7e42CocoaHelpManagerData.h"
#include "framework/cocoa/x3b1d7e42CocoaRadioButtonCell.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSString.h"

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaRadioButton>());
const SEL kShow("show:");

bool dark()
{
    nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
    return app && app->uiThemeDark();
}
}  // namespace

Class x3b1d7e42CocoaRadioButton::cellClass() { return classOf<x3b1d7e42CocoaRadioButtonCell>(); }

NSView* x3b1d7e42CocoaRadioButton::initWithFrame(NSRect frame)
{
    if (!x3b1d7e42CocoaButtonBase::initWithFrame(frame))
        return nullptr;
    __mouseOver = false;
    __rb = nullptr;
    return this;
}

bool x3b1d7e42CocoaRadioButton::showImage(short id)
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

NSObject* x3b1d7e42CocoaRadioButton::helpData() const
{
    auto* data = static_cast<x3b1d7e42CocoaHelpManagerData*>(alloc<x3b1d7e42CocoaHelpManagerData>()->init()->autorelease());
    data->setWidget(const_cast<x3b1d7e42CocoaRadioButton*>(this));
    data->setStr(NSString::stringWithUTF8String(__rb ? __rb->tooltip().c_str() : ""));
    return data;
}

void x3b1d7e42CocoaRadioButton::mouseEntered(NSEvent* event)
{
    __mouseOver = true;
    x3b1d7e42CocoaButtonBase::mouseEntered(event);
    if (!__rb)
        return;
    nuv::plugin::ImageWidget::ImageIDs ids = __rb->allImageIDs();
    short id = dark() ? ids.darkOverID : ids.lightOverID;
    if (id != 0) {
        if (__rb->enabled())
            showImage(id);
    } else if (ids.bgOver) {
        setNeedsDisplay(true);
    }
}

void x3b1d7e42CocoaRadioButton::mouseExited(NSEvent* event)
{
    __mouseOver = false;
    x3b1d7e42CocoaButtonBase::mouseExited(event);
    if (!__rb)
        return;
    nuv::plugin::ImageWidget::ImageIDs ids = __rb->allImageIDs();
    short id = dark() ? ids.darkID : ids.lightID;
    if (id != 0) {
        if (__rb->enabled() && !showImage(id))
            return;
    } else if (ids.bgOver) {
        setNeedsDisplay(true);
    }
    x3b1d7e42CocoaHelpManager* help = x3b1d7e42CocoaHelpManager::shared();
    if (help->visible())
        help->hide();
    NSObject::cancelPreviousPerformRequestsWithTarget_selector_object(help, kShow, helpData());
}

void x3b1d7e42CocoaRadioButton::mouseMoved(NSEvent* event)
{
    x3b1d7e42CocoaButtonBase::mouseMoved(event);
    if (!__rb || __rb->tooltip().empty())
        return;
    x3b1d7e42CocoaHelpManager* help = x3b1d7e42CocoaHelpManager::shared();
    if (help->visible())
        return;
    NSObject* data = helpData();
    NSObject::cancelPreviousPerformRequestsWithTarget_selector_object(help, kShow, data);
    help->performSelector_withObject_afterDelay(kShow, data, 1.0);
}
