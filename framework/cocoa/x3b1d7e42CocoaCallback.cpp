/*
 * Wraps a framework callback as a Cocoa target. execute: records a copy of the current event, then
 * runs the callback at once or schedules __execute: after the delay. __execute: runs the callback
 * between pushContext and popContext on the host unless contextualising is turned off.
 */
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "platform/appkit/NSArray.h"
#include "platform/appkit/NSRunLoop.h"

namespace {
const SEL kExecute("execute:");
const SEL kInternalExecute("__execute:");
}  // namespace

x3b1d7e42CocoaCallback* x3b1d7e42CocoaCallback::initWithCallback(nuv::utils::Callback const* callback)
{
    if (!NSObject::init())
        return nullptr;
    // The object owns the callback from here on; the destructor and setCallback delete it.
    __callback = const_cast<nuv::utils::Callback*>(callback);
    __contextualize = true;
    __delay = false;
    __delayTime = 0;
    __event = nullptr;
    return this;
}

x3b1d7e42CocoaCallback* x3b1d7e42CocoaCallback::initWithCallback_andDelay(nuv::utils::Callback const* callback,
                                                                          double delay)
{
    if (!initWithCallback(callback))
        return nullptr;
    __delay = true;
    __delayTime = delay;
    return this;
}

x3b1d7e42CocoaCallback::~x3b1d7e42CocoaCallback()
{
    delete __callback;
    if (__event)
        __event->release();
}

void x3b1d7e42CocoaCallback::setCallback(nuv::utils::Callback* callback)
{
    // Deleting the same pointer before storing it again would leave a dangling callback.
    if (callback != __callback)
        delete __callback;
    __callback = callback;
}

nuv::utils::Callback* x3b1d7e42CocoaCallback::callback() const { return __callback; }

void x3b1d7e42CocoaCallback::setContextualize(bool contextualize) { __contextualize = contextualize; }

bool x3b1d7e42CocoaCallback::contextualize() const { return __contextualize; }

NSEvent* x3b1d7e42CocoaCallback::event() const { return __event; }

void x3b1d7e42CocoaCallback::execute(NSObject* sender)
{
    // The previous copy is released first, so only the latest call's event is held.
    if (__event) {
        __event->release();
        __event = nullptr;
    }
    NSApplication* app = nuv::plugin::Illustrator::instance()->platformApp();
    NSEvent* current = app ? app->currentEvent() : nullptr;
    if (current)
        __event = current->copy();
    if (!__delay) {
        __execute(sender);
        return;
    }
    // So that a deferred action also runs while a modal panel is up.
    NSObject* modes[] = {NSDefaultRunLoopMode, NSModalPanelRunLoopMode};
    NSArray* modeList = alloc<NSArray>()->initWithObjects_count(modes, 2);
    // The deferred call reaches __execute: through performSelectorImpl, with the same sender.
    performSelector_withObject_afterDelay_inModes(kInternalExecute, sender, __delayTime, modeList);
    modeList->release();
}

void x3b1d7e42CocoaCallback::__execute(NSObject*)
{
    if (!__callback)
        return;
    // The callback may release the last reference to this target (a control dropping it).
    retain();
    // Push and pop are paired around the call. The flag is read twice, so changing it inside the
    // callback would leave them unbalanced.
    if (__contextualize)
        nuv::plugin::Illustrator::instance()->pushContext();
    __callback->execute();
    if (__contextualize)
        nuv::plugin::Illustrator::instance()->popContext();
    release();
}

bool x3b1d7e42CocoaCallback::respondsToSelector(SEL selector) const
{
    // Reports both selectors so that run-loop and control dispatch reach performSelectorImpl.
    return selector == kExecute || selector == kInternalExecute || NSObject::respondsToSelector(selector);
}

bool x3b1d7e42CocoaCallback::performSelectorImpl(SEL selector, NSObject* argument, NSObject** result)
{
    if (selector == kExecute)
        execute(argument);
    else if (selector == kInternalExecute)
        __execute(argument);
    else
        return NSObject::performSelectorImpl(selector, argument, result);
    // Returns true for the two handled selectors; other selectors go to NSObject.
    return true;
}
