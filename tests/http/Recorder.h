/*
 * Each success or failure call is counted in an Outcome, along with the thread state at that
 * moment and, once request is set, the request's own fields; after runs last. The callbacks hold a
 * raw this, so the Recorder must outlive the request that calls them.
 */
#pragma once
// Callbacks for a request: each records what the request offers while it runs and may then do
// something more (delete the request, say).
#include <functional>
#include <string>

#include "framework/core/foundation/Callback.h"
#include "platform/appkit/NSThread.h"

struct Outcome {
    int successes = 0;
    int failures = 0;
    bool onMainThread = false;
    bool runningInside = false;
    unsigned long workersInside = 0;
    std::string content;
    int errorCode = 0;
    int platformErrorCode = 0;
    std::string error;
    int calls() const { return successes + failures; }
};

template <typename R>
class Recorder {
public:
    R* request = nullptr;
    Outcome out;
    std::function<void()> after;

    void success() { record(true); }
    void failure() { record(false); }

    nuv::core::__Callback<Recorder> successCallback() { return nuv::core::__Callback<Recorder>(this, &Recorder::success); }
    nuv::core::__Callback<Recorder> failureCallback() { return nuv::core::__Callback<Recorder>(this, &Recorder::failure); }

private:
    void record(bool ok)
    {
        // The counters add up across calls, but every other field is overwritten, so after a
        // second call only the latest snapshot remains.
        ++(ok ? out.successes : out.failures);
        out.onMainThread = NSThread::isMainThread();
        out.workersInside = NSThread::detachedThreadCount();
        if (request) {
            out.runningInside = request->running();
            out.content = request->content();
            out.errorCode = request->errorCode();
            out.platformErrorCode = request->platformErrorCode();
            out.error = request->error();
        }
        // after runs only once the request's fields are copied, so it may delete the request.
        if (after)
            after();
    }
};
