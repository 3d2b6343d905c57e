/*
 * Image view for a framework label, with the same rollover as the image button: the theme's
 * rollover picture on entry and the plain one on exit. Clicks go to the label on mouse-up, and
 * tooltips are left to the label tooltip helpers. Drawing first fills the bounds with the window
 * panel's theme background, lightened and framed while a background rollover is active, then draws
 * the image over it. Mouse-down also brings the window to the front as key.
 */
#include "framework/cocoa/x3b1d7e42CocoaImageLabel.h"

#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/controls/nuvpluginLabelTooltip.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSGraphics.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSWindow.h"

using nuv::plugin::Illustrator;

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaImageLabel>());

bool dark()
{
    Illustrator* app = Illustrator::instance();
    return app && app->uiThemeDark();
}
}  // namespace

NSView* x3b1d7e42CocoaImageLabel::initWithFrame(NSRect frame)
{
    if (!NSImageView::initWithFrame(frame))
        return nullptr;
    __mouseOver = false;
    __label = nullptr;
    return this;
}

void x3b1d7e42CocoaImageLabel::setLabelWidget(nuv::plugin::Label* label) { __label = label; }

bool x3b1d7e42CocoaImageLabel::mouseOver() const { return __mouseOver; }

void x3b1d7e42CocoaImageLabel::setMouseOver(bool mouseOver) { __mouseOver = mouseOver; }

bool x3b1d7e42CocoaImageLabel::hasFocus() const
{
    // True only when this view itself is its window's first responder.
    return window() && window()->firstResponder() == static_cast<NSResponder const*>(this);
}

// A click in an inactive window reaches the label at once instead of only activating the window.
bool x3b1d7e42CocoaImageLabel::acceptsFirstMouse(NSEvent*) { return true; }

void x3b1d7e42CocoaImageLabel::mouseDown(NSEvent* event)
{
    NSImageView::mouseDown(event);
    if (NSWindow* w = window())
        w->makeKeyAndOrderFront(nullptr);
}

void x3b1d7e42CocoaImageLabel::mouseUp(NSEvent* event)
{
    NSImageView::mouseUp(event);
    // The label hears of the click only after the image view has handled mouse-up; with no label
    // nothing more happens.
    if (__label)
        __label->click();
}

void x3b1d7e42CocoaImageLabel::mouseEntered(NSEvent* event)
{
    __mouseOver = true;
    NSImageView::mouseEntered(event);
    if (!__label)
        return;
    nuv::plugin::ImageWidget::ImageIDs ids = __label->allImageIDs();
    short id = dark() ? ids.darkOverID : ids.lightOverID;
    if (id != 0) {
        // A disabled label keeps its picture and returns here; unlike a missing picture id, it
        // does not fall through to the redraw.
        if (!__label->enabled())
            return;
        double scale = 0;
        if (NSImage* image = nuv::plugin::ImageWidget::getNSImage(id, 1.0, scale)) {
            setImage(image);
            image->release();
        }
    } else if (ids.bgOver) {
        setNeedsDisplay(true);
    }
}

void x3b1d7e42CocoaImageLabel::mouseExited(NSEvent* event)
{
    __mouseOver = false;
    NSImageView::mouseExited(event);
    if (!__label)
        return;
    nuv::plugin::ImageWidget::ImageIDs ids = __label->allImageIDs();
    short id = dark() ? ids.darkID : ids.lightID;
    if (id != 0) {
        if (__label->enabled()) {
            double scale = 0;
            NSImage* image = nuv::plugin::ImageWidget::getNSImage(id, 1.0, scale);
            // A picture that fails to load returns before the tooltip helper is told the mouse
            // left.
            if (!image)
                return;
            setImage(image);
            image->release();
        }
    } else if (ids.bgOver) {
        setNeedsDisplay(true);
    }
    // Reached for a disabled label as well, so its tooltip is withdrawn too.
    nuv::plugin::__labelTooltipExited(this, __label);
}

void x3b1d7e42CocoaImageLabel::mouseMoved(NSEvent* event)
{
    NSImageView::mouseMoved(event);
    // Runs on every move, even without a label; the helper then receives a null label.
    nuv::plugin::__labelTooltipMoved(this, __label);
}

void x3b1d7e42CocoaImageLabel::drawRect(NSRect dirtyRect)
{
    Illustrator* app = Illustrator::instance();
    // Without a label, host application or plug-in, only the image is drawn, with no background.
    if (__label && app && nuv::plugin::BasePlugin::instance()) {
        // The highlight needs all three: the mouse over the view, the label enabled, and a
        // background rollover.
        bool highlight = __mouseOver && __label->enabled() && __label->allImageIDs().bgOver;
        nuv::plugin::Color bg = app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::BackgroundThemeComponent);
        if (highlight)
            bg.lighten(app->uiThemeDark() ? 0.3 : 0.2);
        bg.toNSColor()->set();
        NSRectFill(bounds());
        if (highlight) {
            // The frame uses a second colour of the window panel and strokes the dirty rectangle.
            // That rectangle covers the whole bounds only when the whole view is redrawn.
            app->uiThemeColor(Illustrator::PanelThemeWindow, Illustrator::ThemeComponentType(80)).toNSColor()->set();
            NSFrameRect(dirtyRect);
        }
    }
    // The image is drawn last, over the background and the frame.
    NSImageView::drawRect(dirtyRect);
}
