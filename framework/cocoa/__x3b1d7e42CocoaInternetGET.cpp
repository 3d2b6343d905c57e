#include "framework/cocoa/__x3b1d7e42CocoaInternetGET.h"

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/foundation/nuvplugin__InternetRequestImpl.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSURLConnection.h"

namespace {
const SEL kRun("run:");
const SEL kDeliverSuccess("__deliverSuccess:");
const SEL kDeliverFailure("__deliverFailure:");
}  // namespace

__x3b1d7e42CocoaInternetGET* __x3b1d7e42CocoaInternetGET::initWithImpl(nuv::plugin::__InternetRequestImpl* record)
{
    if (!NSObject::init())
        return nullptr;
    impl = record;
    data.store(nullptr);
    if (!record)
        return this;
    url = alloc<NSURL>()->initWithString(nuv::plugin::stdStringToNSString(record->__url()));
    request = alloc<NSMutableURLRequest>()->initWithURL(url);
    request->setCachePolicy(NSURLRequestReloadIgnoringLocalCacheData);
    return this;
}

__x3b1d7e42CocoaInternetGET::~__x3b1d7e42CocoaInternetGET()
{
    impl = nullptr;
    data.store(nullptr);
    if (request)
        request->release();
    if (url)
        url->release();
}

void __x3b1d7e42CocoaInternetGET::__forgetImpl() { impl = nullptr; }

void __x3b1d7e42CocoaInternetGET::run(NSObject*)
{
    nuv::plugin::__InternetRequestImpl* record = impl;
    if (!record)
        return;
    if (!request) {
        // Nothing to send: the request stays marked as running.
        record->__runEnded();
        return;
    }
    // A thread that only gets going once the plug-in has shut down (a busy machine) sends
    // nothing and calls nothing back: shut-down no longer waits for it, the process may be ending.
    if (nuv::plugin::__InternetRequestImpl::__shutDown()) {
        record->stop();
        record->__runEnded();
        return;
    }
    std::string const& refusal = record->__refusal();
    if (!refusal.empty() || !NSURLConnection::canHandleRequest(request)) {
        record->__setError(-1, refusal.empty() ? "NSURLConnection can't handle the request" : refusal);
        record->executeFailureCb();
        record->stop();
        record->__runEnded();
        return;
    }
    request->__setMaximumBodyLength(record->__contentLimit());
    NSAutoreleasePool* pool = NSAutoreleasePool::push();
    NSURLResponse* response = nullptr;
    NSError* error = nullptr;
    NSData* body = NSURLConnection::sendSynchronousRequest_returningResponse_error(request, &response, &error);
    data.store(body);
    if (body && response) {
        const char* bytes = static_cast<const char*>(body->bytes());
        record->__setContent(bytes ? std::string(bytes, body->length()) : std::string());
        record->executeSuccessCb();
    } else {
        if (error)
            record->__setError(static_cast<int32_t>(error->code()),
                               nuv::plugin::nsStringToStdString(error->localizedDescription()));
        else
            record->__setError(-1, "Unknown NSURLConnection error");
        record->executeFailureCb();
    }
    record->stop();
    data.store(nullptr);
    pool->drain();
    // May delete the record; this object is held by whoever sent run:.
    record->__runEnded();
}

bool __x3b1d7e42CocoaInternetGET::respondsToSelector(SEL selector) const
{
    return selector == kRun || selector == kDeliverSuccess || selector == kDeliverFailure ||
           NSObject::respondsToSelector(selector);
}

bool __x3b1d7e42CocoaInternetGET::performSelectorImpl(SEL selector, NSObject* argument, NSObject** result)
{
    if (selector == kRun)
        run(argument);
    else if (selector == kDeliverSuccess || selector == kDeliverFailure) {
        // Sent by the record to the main thread while the running thread waits for it.
        if (impl)
            impl->__deliver(selector == kDeliverSuccess);
    } else
        return NSObject::performSelectorImpl(selector, argument, result);
    return true;
}
