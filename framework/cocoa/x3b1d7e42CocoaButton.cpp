#include "framework/cocoa/x3b1d7e42CocoaButton.h"

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaButtonCell.h"
#include "framework/cocoa/x3b1d7e42CocoaHelpManager.h"
#include "framework/cocoa/x3b1d7e42CocoaHelpManagerData.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSString.h"

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaButton>());
const SEL kShow("show:");

bool dark()
{
    nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
    return app && app->uiThemeDark();
}
}  // namespace

Class x3b1d7e42CocoaButton::cellClass() { return classOf<x3b1d7e42CocoaButtonCell>(); }

NSView* x3b1d7e42CocoaButton::initWithFrame(NSRect frame)
{
    if (!x3b1d7e42CocoaButtonBase::initWithFrame(frame))
        return nullptr;
    __button = nullptr;
    __mouseOver = false;
    return this;
}

void x3b1d7e42CocoaButton::setButtonWidget(nuv::plugin::Button* button) { __button = button; }

bool x3b1d7e42CocoaButton::mouseOver() const { return __mouseOver; }

void x3b1d7e42CocoaButton::setMouseOver(bool mouseOver) { __mouseOver = mouseOver; }

bool x3b1d7e42CocoaButton::showImage(short id)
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

NSObject* x3b1d7e42CocoaButton::helpData() const
{
    auto* data = static_cast<x3b1d7e42CocoaHelpManagerData*>(alloc<x3b1d7e42CocoaHelpManagerData>()->init()->autorelease());
    data->setWidget(const_cast<x3b1d7e42CocoaButton*>(this));
    data->setStr(NSString::stringWithUTF8String(__button ? __button->tooltip().c_str() : ""));
    return data;
}

void x3b1d7e42CocoaButton::mouseEntered(NSEvent* event)
{
    __mouseOver = true;
    x3b1d7e42CocoaButtonBase::mouseEntered(event);
    if (!__button)
        return;
    nuv::plugin::ImageWidget::ImageIDs ids = __button->allImageIDs();
    short id = dark() ? ids.darkOverID : ids.lightOverID;
    if (id != 0) {
        if (__button->enabled())
            showImage(id);
    } else if (ids.bgOver) {
        setNeedsDisplay(true);
    }
}

void x3b1d7e42CocoaButton::mouseExited(NSEvent* event)
{
    __mouseOver = false;
    x3b1d7e42CocoaButtonBase::mouseExited(event);
    if (!__button)
        return;
    nuv::plugin::ImageWidget::ImageIDs ids = __button->allImageIDs();
    short id = dark() ? ids.darkID : ids.lightID;
    if (id != 0) {
        if (__button->enabled() && !showImage(id))
            return;
    } else if (ids.bgOver) {
        setNeedsDisplay(true);
    }
    x3b1d7e42CocoaHelpManager* help = x3b1d7e42CocoaHelpManager::shared();
    if (help->visible())
        help->hide();
    NSObject::cancelPreviousPerformRequestsWithTarget_selector_object(help, kShow, helpData());
}

void x3b1d7e42CocoaButton::mouseMoved(NSEvent* event)
{
    x3b1d7e42CocoaButtonBase::mouseMoved(event);
    if (!__button || __button->tooltip().empty())
        return;
    x3b1d7e42CocoaHelpManager* help = x3b1d7e42CocoaHelpManager::shared();
    if (help->visible())
        return;
    NSObject* data = helpData();
    NSObject::cancelPreviousPerformRequestsWithTarget_selector_object(help, kShow, data);
    help->performSelector_withObject_afterDelay(kShow, data, 1.0);
}

bool x3b1d7e42CocoaButton::performKeyEquivalent(NSEvent* event)
{
    if (__button && __button->style() == nuv::plugin::Button::CancelStyle && __button->window()) {
        int type = __button->window()->windowType();
        NSString* chars = event->characters();
        bool escape = chars && std::string(chars->UTF8String()).find('\x1b') != std::string::npos;
        if ((type == 2 || type == 4) && escape && target() && !action().isNull())
            return sendAction_to(action(), target());
    }
    return x3b1d7e42CocoaButtonBase::performKeyEquivalent(event);
}
