/*
 * Shows a tooltip string from an x3b1d7e42CocoaHelpManagerData as AppKit context help at the
 * mouse, through one shared manager. show sets __visible and installs a local left-mouse-down
 * monitor that replays a click on the tip's view as its control's action. It then registers, shows
 * and unregisters the help text. fakeClick and hide both clear __visible and remove the monitor,
 * and hide also posts a synthetic press and release. show: and fakeClick: answer by selector, so
 * they can be scheduled through performSelector.
 */
#include "framework/cocoa/x3b1d7e42CocoaHelpManager.h"

#include <memory>

#include "framework/cocoa/x3b1d7e42CocoaHelpManagerData.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSControl.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSHelpManager.h"
#include "platform/appkit/NSView.h"
#include "platform/appkit/NSWindow.h"

namespace nuv {
namespace plugin {
// Made on the first call to shared() and never released here.
x3b1d7e42CocoaHelpManager* __sharedCocoaHelpManager = nullptr;
}  // namespace plugin
}  // namespace nuv

namespace {
const SEL kShow("show:");
const SEL kFakeClick("fakeClick:");
}  // namespace

x3b1d7e42CocoaHelpManager* x3b1d7e42CocoaHelpManager::shared()
{
    if (!nuv::plugin::__sharedCocoaHelpManager)
        nuv::plugin::__sharedCocoaHelpManager = alloc<x3b1d7e42CocoaHelpManager>()->init();
    return nuv::plugin::__sharedCocoaHelpManager;
}

x3b1d7e42CocoaHelpManager* x3b1d7e42CocoaHelpManager::init()
{
    if (!NSObject::init())
        return nullptr;
    __visible = false;
    __mouseMonitor = nullptr;
    return this;
}

bool x3b1d7e42CocoaHelpManager::visible() const { return __visible; }

void x3b1d7e42CocoaHelpManager::show(NSObject* object)
{
    // A second show while a tip is up is ignored until fakeClick or hide clears __visible;
    // non-data objects are ignored too.
    if (!object || __visible || !object->isKindOfClass(classOf<x3b1d7e42CocoaHelpManagerData>()))
        return;
    auto* data = static_cast<x3b1d7e42CocoaHelpManagerData*>(object);
    __visible = true;
    if (!__mouseMonitor) {
        // The monitor keeps the data until it is removed.
        data->retain();
        // The deleter balances the retain above, so the data is released when the last copy of the
        // handler holding it goes away.
        std::shared_ptr<x3b1d7e42CocoaHelpManagerData> held(data, [](x3b1d7e42CocoaHelpManagerData* d) { d->release(); });
        __mouseMonitor = NSEvent::addLocalMonitorForEventsMatchingMask_handler(NSEventMaskLeftMouseDown, [held](NSEvent* event) {
            NSView* view = held->widget();
            NSWindow* window = view ? view->window() : nullptr;
            if (window && event->window() == window && window->contentView()) {
                NSView* hit = window->contentView()->hitTest(event->locationInWindow());
                // Only a press that lands on the tip's own view is replayed. The short delay
                // defers fakeClick to a later run loop pass, after this handler has returned.
                if (hit == view)
                    x3b1d7e42CocoaHelpManager::shared()->performSelector_withObject_afterDelay(kFakeClick, view, 0.001);
            }
            // Every event is passed on unchanged, so the click still reaches its view.
            return event;
        });
    }
    NSHelpManager* help = NSHelpManager::sharedHelpManager();
    NSAttributedString* text = static_cast<NSAttributedString*>(alloc<NSAttributedString>()->initWithString(data->str())->autorelease());
    // Registering, showing and removing in one go leaves no help text tied to the manager once it
    // has been shown.
    help->setContextHelp_forObject(text, this);
    help->showContextHelpForObject_locationHint(this, NSEvent::mouseLocation());
    help->removeContextHelpForObject(this);
}

void x3b1d7e42CocoaHelpManager::removeMouseMonitor()
{
    if (__mouseMonitor) {
        NSEvent::removeMonitor(__mouseMonitor);
        __mouseMonitor = nullptr;
    }
}

void x3b1d7e42CocoaHelpManager::fakeClick(NSView* view)
{
    __visible = false;
    removeMouseMonitor();
    NSControl* control = dynamic_cast<NSControl*>(view);
    // A control with no target or no action gets no replayed action, but the tip is still cleared.
    if (control && control->target() && !control->action().isNull())
        control->target()->performSelector_withObject(control->action(), nullptr);
}

void x3b1d7e42CocoaHelpManager::hide()
{
    if (!__visible)
        return;
    __visible = false;
    removeMouseMonitor();
    NSApplication* app = NSApplication::sharedApplication();
    // A press then a release, each posted at the end of the queue at a point far outside the
    // screens, form the synthetic click that dismisses the tip.
    const NSEventType types[] = {NSEventTypeLeftMouseDown, NSEventTypeLeftMouseUp};
    for (NSEventType type : types) {
        NSEvent* e = NSEvent::mouseEventWithType_location_modifierFlags_timestamp_windowNumber_context_eventNumber_clickCount_pressure(
            type, NSMakePoint(-1000000, -1000000), 0, 0, 0, nullptr, 0, 1, 0);
        app->postEvent_atStart(e, false);
    }
}

bool x3b1d7e42CocoaHelpManager::respondsToSelector(SEL selector) const
{
    // Advertising both selectors lets delayed performSelector calls reach show and fakeClick
    // through performSelectorImpl.
    return selector == kShow || selector == kFakeClick || NSObject::respondsToSelector(selector);
}

bool x3b1d7e42CocoaHelpManager::performSelectorImpl(SEL selector, NSObject* argument, NSObject** result)
{
    if (selector == kShow) {
        show(argument);
        return true;
    }
    if (selector == kFakeClick) {
        // A non-view argument reaches fakeClick as null: the monitor is still removed, but no
        // action runs.
        fakeClick(dynamic_cast<NSView*>(argument));
        return true;
    }
    return NSObject::performSelectorImpl(selector, argument, result);
}
