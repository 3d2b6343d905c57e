#pragma once
// What the GET and POST records share: the callbacks, the results and the lifetime rules between
// the owner (main thread) and the thread that runs the request.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include "framework/utils/Callback.h"

class x3b1d7e42CocoaCallback;
class __x3b1d7e42CocoaInternetGET;

namespace nuv {
namespace plugin {

class __InternetRequestImpl {
public:
    virtual ~__InternetRequestImpl();

    bool asynchronous() const;
    bool running() const;
    std::string content() const;
    int32_t errorCode() const;
    std::string error() const;

    // Starts the request unless it is running: on a detached thread, or here and to its end.
    void run();
    // Hand the callback to the main thread and wait until it has run.
    void executeSuccessCb();
    void executeFailureCb();
    // Clears the results, then marks the request idle.
    void stop();

    // The most bytes of an answer's body taken in; a longer one fails the request (platform code
    // -1103, the data length exceeds the maximum). Set before run; 0 for no bound.
    static const std::size_t __kDefaultContentLimit = 16u << 20;
    void __setContentLimit(std::size_t bytes) { _contentLimit.store(bytes); }
    std::size_t __contentLimit() const { return _contentLimit.load(); }

    // The framework's error value for a platform code (a POST makes -1 unknown, 10).
    static int32_t __translateError(int32_t platformCode, bool post);

    // The owner's delete: at once, or, while a thread still runs the request, by that thread
    // when it is done (callbacks no longer run once the owner is gone).
    static void __dispose(__InternetRequestImpl* record);

    // Plug-in shut-down: from here on no request starts and no callback runs; every transfer in
    // flight is cancelled and its thread waited for (at most limitSeconds), so that no thread
    // runs the plug-in's code once it answers. On the main thread.
    static void __shutdownRequests(double limitSeconds = 2.0);
    // Plug-in start-up: requests run again.
    static void __startupRequests();
    static bool __shutDown();

    // Used by the Cocoa object that performs the transfer.
    void __setContent(std::string const& content);
    void __setError(int32_t code, std::string const& error);
    // On the main thread: runs the callback target unless the owner has gone.
    void __deliver(bool success);
    // The running thread's last touch of the record; may delete it.
    void __runEnded();
    std::string const& __url() const { return _url; }
    // Why the request must fail without sending anything ("" when it may be sent).
    std::string const& __refusal() const { return _refusal; }

protected:
    __InternetRequestImpl(std::string const& url, nuv::utils::Callback* successCallback,
                          nuv::utils::Callback* failureCallback, bool asynchronous);
    // Takes the Cocoa object over and makes the two callback targets.
    void __attach(__x3b1d7e42CocoaInternetGET* cocoaRequest);

    bool const _asynchronous;
    std::atomic<bool> _running;
    std::atomic<std::size_t> _contentLimit{__kDefaultContentLimit};
    nuv::utils::Callback* successCallback;
    nuv::utils::Callback* failureCallback;
    std::string const _url;
    std::string _refusal;  // set while the record is made, read only afterwards
    mutable std::mutex _lock;
    std::string _content;
    int32_t _errorCode;
    std::string _error;
    __x3b1d7e42CocoaInternetGET* cocoaRequest;
    x3b1d7e42CocoaCallback* successTarget;
    x3b1d7e42CocoaCallback* failureTarget;
    // Threads inside run: now, and whether the owner has let go; under _lock.
    int _workers;
    bool _orphaned;

private:
    __InternetRequestImpl(__InternetRequestImpl const&);
    __InternetRequestImpl& operator=(__InternetRequestImpl const&);
    void __execute(bool success);
};

}  // namespace plugin
}  // namespace nuv
