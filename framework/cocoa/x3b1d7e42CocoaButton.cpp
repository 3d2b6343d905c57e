/*
 * Pairs the push button view with its cell class and widget, and makes Escape press the cancel
 * button in windows of type 2 or 4.
 */
#include "framework/cocoa/x3b1d7e42CocoaButton.h"

#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaButtonCell.h"
#include "platform/appkit/NSString.h"

namespace {
const bool kKnown = nuv::plugin::__recognizeWidgetViewClass(classOf<x3b1d7e42CocoaButton>());
}  // namespace

Class x3b1d7e42CocoaButton::cellClass() { return classOf<x3b1d7e42CocoaButtonCell>(); }

NSView* x3b1d7e42CocoaButton::initWithFrame(NSRect frame)
{
    if (!x3b1d7e42CocoaImageButton::initWithFrame(frame))
        return nullptr;
    // There is no widget until setButtonWidget runs, so until then key equivalents fall through to
    // the base class.
    __button = nullptr;
    return this;
}

void x3b1d7e42CocoaButton::setButtonWidget(nuv::plugin::Button* button)
{
    __button = button;
    setRolloverWidget(button, button);
}

bool x3b1d7e42CocoaButton::performKeyEquivalent(NSEvent* event)
{
    if (__button && __button->style() == nuv::plugin::Button::CancelStyle && __button->window()) {
        int type = __button->window()->windowType();
        NSString* chars = event->characters();
        bool escape = nuv::plugin::nsStringToStdString(chars).find('\x1b') != std::string::npos;
        // Escape presses a cancel-style button only in windows of type 2 or 4, and only when a
        // target and action are set; other keys and buttons go to the base class.
        if ((type == 2 || type == 4) && escape && target() && !action().isNull())
            return sendAction_to(action(), target());
    }
    return x3b1d7e42CocoaImageButton::performKeyEquivalent(event);
}
