#include "framework/Sources/foundation/nuvpluginInternetGET.h"

#include "framework/Sources/foundation/nuvplugin__InternetGETImpl.h"

namespace nuv {
namespace plugin {

InternetGET::InternetGET(std::string const& url, nuv::utils::Callback* successCallback,
                         nuv::utils::Callback* failureCallback, bool asynchronous)
    : _impl(new __InternetGETImpl(url, successCallback, failureCallback, asynchronous))
{
}

// A worker still inside the request deletes the record itself when it is done.
InternetGET::~InternetGET() { __InternetRequestImpl::__dispose(_impl); }

bool InternetGET::asynchronous() const { return _impl->asynchronous(); }

// This object may be gone when the record's run returns (deleted in a synchronous callback).
void InternetGET::run() { _impl->run(); }

bool InternetGET::running() const { return _impl->running(); }

std::string InternetGET::content() const { return _impl->content(); }

int32_t InternetGET::errorCode() const { return __InternetRequestImpl::__translateError(_impl->errorCode(), false); }

int32_t InternetGET::platformErrorCode() const { return _impl->errorCode(); }

std::string InternetGET::error() const { return _impl->error(); }

void InternetGET::setContentLimit(std::size_t bytes) { _impl->__setContentLimit(bytes); }

std::size_t InternetGET::contentLimit() const { return _impl->__contentLimit(); }

}  // namespace plugin
}  // namespace nuv
