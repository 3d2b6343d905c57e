#pragma once
// A Cocoa target that owns one framework callback: controls send it execute:, and delayed calls
// reach it from the run loop. The callback runs inside the host's application context.
#include "framework/utils/Callback.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSObject.h"

class x3b1d7e42CocoaCallback : public NSObject {
public:
    static const char* className() { return "x3b1d7e42CocoaCallback"; }

    // Both take ownership of the callback; nil when the object cannot be initialised.
    virtual x3b1d7e42CocoaCallback* initWithCallback(nuv::utils::Callback const* callback);
    // execute: then defers the call by the given seconds, in the default and modal-panel modes.
    virtual x3b1d7e42CocoaCallback* initWithCallback_andDelay(nuv::utils::Callback const* callback, double delay);

    // Deletes the callback held before unless it is the same pointer.
    void setCallback(nuv::utils::Callback* callback);
    nuv::utils::Callback* callback() const;
    void setContextualize(bool contextualize);
    bool contextualize() const;
    // The copy of the application's current event taken by the last execute:, or nil.
    NSEvent* event() const;

    // The action method for controls.
    void execute(NSObject* sender);

    bool respondsToSelector(SEL selector) const override;

protected:
    bool performSelectorImpl(SEL selector, NSObject* argument, NSObject** result) override;
    ~x3b1d7e42CocoaCallback() override;

private:
    // Runs the callback (category InternalMethods).
    void __execute(NSObject* sender);

    nuv::utils::Callback* __callback;
    bool __contextualize;
    bool __delay;
    double __delayTime;
    NSEvent* __event;
};
