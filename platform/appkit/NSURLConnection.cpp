#include "platform/appkit/NSURLConnection.h"

#include <curl/curl.h>
#include <openssl/x509_vfy.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>
#include <vector>

#include "platform/appkit/URLLoading.h"

namespace {

const long kMaxRedirects = 16;

struct Transfer {
    std::string body;
    NSURLRequest* request;
    CURLM* multi;
    std::atomic<bool> cancelled{false};
};

// Sends in progress, so that a cancel can wake the one it ends out of its wait.
std::mutex gTransfersLock;
std::vector<Transfer*> gTransfers;

void cancel(NSURLRequest* request, bool all)
{
    std::lock_guard<std::mutex> l(gTransfersLock);
    for (Transfer* t : gTransfers) {
        if (all || t->request == request) {
            t->cancelled.store(true);
            curl_multi_wakeup(t->multi);
        }
    }
}

size_t collect(char* data, size_t size, size_t count, void* user)
{
    static_cast<Transfer*>(user)->body.append(data, size * count);
    return size * count;
}

// Runs the transfer through a multi handle of its own so that a cancel interrupts a connect or a
// transfer at once instead of at its next time-out.
CURLcode perform(CURL* curl, Transfer& transfer)
{
    CURLM* multi = curl_multi_init();
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    if (curl_multi_add_handle(multi, curl) != CURLM_OK) {
        curl_multi_cleanup(multi);
        return CURLE_OUT_OF_MEMORY;
    }
    transfer.multi = multi;
    {
        std::lock_guard<std::mutex> l(gTransfersLock);
        gTransfers.push_back(&transfer);
    }
    CURLcode result = CURLE_OK;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (!running) {
            int queued = 0;
            CURLMsg* message = curl_multi_info_read(multi, &queued);
            result = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_GOT_NOTHING;
            break;
        }
        if (transfer.cancelled.load()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
    }
    {
        std::lock_guard<std::mutex> l(gTransfersLock);
        gTransfers.erase(std::find(gTransfers.begin(), gTransfers.end(), &transfer));
    }
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return result;
}

NSInteger certificateCode(CURL* curl)
{
    long result = X509_V_OK;
    curl_easy_getinfo(curl, CURLINFO_SSL_VERIFYRESULT, &result);
    switch (result) {
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return NSURLErrorServerCertificateNotYetValid;
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return NSURLErrorServerCertificateHasBadDate;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return NSURLErrorServerCertificateHasUnknownRoot;
    default:
        // A name that does not match the host, a revoked or malformed certificate.
        return NSURLErrorServerCertificateUntrusted;
    }
}

NSInteger errorCode(CURL* curl, CURLcode code)
{
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        return NSURLErrorCancelled;
    case CURLE_URL_MALFORMAT:
        return NSURLErrorBadURL;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return NSURLErrorUnsupportedURL;
    case CURLE_OPERATION_TIMEDOUT:
        return NSURLErrorTimedOut;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return NSURLErrorCannotFindHost;
    case CURLE_COULDNT_CONNECT: {
        long osError = 0;
        curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &osError);
        if (osError == ENETUNREACH || osError == ENETDOWN)
            return NSURLErrorNotConnectedToInternet;
        if (osError == ETIMEDOUT)
            return NSURLErrorTimedOut;
        return NSURLErrorCannotConnectToHost;
    }
    case CURLE_TOO_MANY_REDIRECTS:
        return NSURLErrorHTTPTooManyRedirects;
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return NSURLErrorNetworkConnectionLost;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_BAD_CONTENT_ENCODING:
        return NSURLErrorBadServerResponse;
    case CURLE_LOGIN_DENIED:
        return NSURLErrorUserAuthenticationRequired;
    case CURLE_FILESIZE_EXCEEDED:
        return NSURLErrorDataLengthExceedsMaximum;
    case CURLE_PEER_FAILED_VERIFICATION:
        return certificateCode(curl);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_CIPHER:
        return NSURLErrorSecureConnectionFailed;
    default:
        return NSURLErrorUnknown;
    }
}

void fail(NSError** error, NSInteger code)
{
    if (error)
        *error = NSError::errorWithDomain_code_userInfo(NSURLErrorDomain, code, nullptr);
}

long milliseconds(double seconds) { return static_cast<long>(std::min(seconds, 1e6) * 1000.0); }

}  // namespace

bool NSURLConnection::canHandleRequest(NSURLRequest* request)
{
    NSURL* url = request ? request->URL() : nullptr;
    NSString* scheme = url ? url->scheme() : nullptr;
    const char* name = scheme ? scheme->UTF8String() : nullptr;
    if (!name || !url->host())
        return false;
    return std::string(name) == "http" || std::string(name) == "https";
}

NSData* NSURLConnection::sendSynchronousRequest_returningResponse_error(NSURLRequest* request,
                                                                      NSURLResponse** response, NSError** error)
{
    if (response)
        *response = nullptr;
    if (error)
        *error = nullptr;
    if (!canHandleRequest(request)) {
        fail(error, NSURLErrorUnsupportedURL);
        return nullptr;
    }
    if (nuvappkit::URLLoading::loopbackOnly()) {
        NSString* host = request->URL()->host();
        if (!host || !host->UTF8String() || !nuvappkit::URLLoading::isLoopbackHost(host->UTF8String())) {
            fail(error, NSURLErrorNotConnectedToInternet);
            return nullptr;
        }
    }
    nuvappkit::URLLoading::globalInit();
    CURL* curl = curl_easy_init();
    if (!curl) {
        fail(error, NSURLErrorUnknown);
        return nullptr;
    }
    Transfer transfer;
    transfer.request = request;
    transfer.multi = nullptr;
    const char* url = request->URL()->absoluteString()->UTF8String();
    std::string method = request->HTTPMethod() && request->HTTPMethod()->UTF8String()
                             ? request->HTTPMethod()->UTF8String()
                             : "GET";
    double total = request->timeoutInterval() > 0 ? request->timeoutInterval() : nuvappkit::URLLoading::defaultTimeout();
    double connect = std::min(total, nuvappkit::URLLoading::connectTimeout());
    std::string caFile = nuvappkit::URLLoading::CAFile();

    curl_easy_setopt(curl, CURLOPT_URL, url);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Worker threads: no signals for name look-up time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(connect));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, milliseconds(total));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);

    NSData* body = request->HTTPBody();
    const char* bytes = body ? static_cast<const char*>(body->bytes()) : nullptr;
    curl_off_t length = body ? static_cast<curl_off_t>(body->length()) : 0;
    if (method == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else {
        if (method == "POST")
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
        else
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
        if (method == "POST" || body) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, length);
            curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, bytes ? bytes : "");
        }
    }

    curl_slist* headers = nullptr;
    for (auto const& h : request->__headers()) {
        // The length always comes from the body actually sent.
        if (strcasecmp(h.first.c_str(), "Content-Length") == 0)
            continue;
        std::string line = h.first + (h.second.empty() ? ";" : ": " + h.second);
        headers = curl_slist_append(headers, line.c_str());
    }
    // No "Expect: 100-continue" round trip before a body.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    CURLcode code = perform(curl, transfer);
    NSData* result = nullptr;
    if (code == CURLE_OK) {
        long status = 0;
        char* effective = nullptr;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective);
        result = NSData::dataWithBytes_length(transfer.body.data(), transfer.body.size());
        if (response) {
            NSURL* finalURL = effective ? NSURL::URLWithString(NSString::stringWithUTF8String(effective)) : nullptr;
            NSURLResponse* r = alloc<NSURLResponse>()->initWithURL_statusCode(finalURL ? finalURL : request->URL(), status);
            *response = static_cast<NSURLResponse*>(r->autorelease());
        }
    } else {
        fail(error, errorCode(curl, code));
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

void NSURLConnection::__cancelSynchronousRequest(NSURLRequest* request)
{
    if (request)
        cancel(request, false);
}

void NSURLConnection::__cancelAllSynchronousRequests() { cancel(nullptr, true); }
