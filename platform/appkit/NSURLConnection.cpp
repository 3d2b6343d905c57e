/*
 * Sends a synchronous HTTP or HTTPS request with libcurl and maps the outcome to NSURLErrorDomain
 * codes. sendSynchronousRequest_returningResponse_error sets up one easy handle and registers a
 * Transfer in gTransfers, so the cancel functions on other threads can find it. It then follows
 * redirects itself. refusal checks each hop, each hop gets the time left before one overall
 * deadline, perform sends it through its own multi handle, and the answer is inspected for a
 * redirect status. Hops to another origin lose their Authorization and Cookie headers, and a body
 * past the request's limit fails the transfer. On success, the last hop's body and status are
 * returned with the URL they came from.
 */
#include "platform/appkit/NSURLConnection.h"

#include <curl/curl.h>
#include <openssl/x509_vfy.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <mutex>
#include <string>
#include <vector>

#include "platform/appkit/URLLoading.h"

namespace {

// The hop counter starts at 0 for the original request, so 16 redirects are followed and a 17th
// fails.
const long kMaxRedirects = 16;

// State shared by the sending thread, libcurl's write callback and cancel calls from other
// threads; only cancelled is atomic, and multi is read and written under gTransfersLock.
struct Transfer {
    std::string body;
    // The request's bound on the body (0: none), and whether the answer went past it.
    std::size_t limit = 0;
    bool tooLong = false;
    NSURLRequest* request;
    // The running hop's multi handle; null between hops. Under gTransfersLock.
    CURLM* multi;
    std::atomic<bool> cancelled{false};
};

// Sends in progress, so that a cancel can wake the one it ends out of its wait.
std::mutex gTransfersLock;
// Holds pointers to Transfers on the senders' stacks; each one is added before its first hop and
// erased before its send returns.
std::vector<Transfer*> gTransfers;

// Sets the flag and wakes a running poll, so perform sees the cancel within one loop turn. A
// transfer between hops has no multi handle and sees the flag when its next perform starts.
void cancel(NSURLRequest* request, bool all)
{
    std::lock_guard<std::mutex> l(gTransfersLock);
    for (Transfer* t : gTransfers) {
        if (all || t->request == request) {
            t->cancelled.store(true);
            if (t->multi)
                curl_multi_wakeup(t->multi);
        }
    }
}

size_t collect(char* data, size_t size, size_t count, void* user)
{
    Transfer* transfer = static_cast<Transfer*>(user);
    // Compares against the room left rather than summing, so nothing can overflow. Example: limit
    // 100 with 90 bytes kept refuses a 20-byte chunk. Returning less than was given makes libcurl
    // fail the transfer.
    if (transfer->limit && size * count > transfer->limit - transfer->body.size()) {
        // Fails the transfer at once: an endless answer is never kept whole.
        transfer->tooLong = true;
        return 0;
    }
    transfer->body.append(data, size * count);
    return size * count;
}

// Runs the transfer through a multi handle of its own so that a cancel interrupts a connect or a
// transfer at once instead of at its next time-out.
CURLcode perform(CURL* curl, Transfer& transfer)
{
    // A fresh multi handle for each hop, since perform runs once per hop.
    CURLM* multi = curl_multi_init();
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    if (curl_multi_add_handle(multi, curl) != CURLM_OK) {
        curl_multi_cleanup(multi);
        return CURLE_OUT_OF_MEMORY;
    }
    {
        std::lock_guard<std::mutex> l(gTransfersLock);
        // Published so that cancel can wake this poll.
        transfer.multi = multi;
    }
    CURLcode result = CURLE_OK;
    for (;;) {
        // Checked before every step, so a cancel that arrived before the hop began aborts it
        // before anything is sent.
        if (transfer.cancelled.load()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        // No running handle means the transfer ended. Its result comes from the done message, and
        // a missing message counts as nothing received.
        if (!running) {
            int queued = 0;
            CURLMsg* message = curl_multi_info_read(multi, &queued);
            result = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_GOT_NOTHING;
            break;
        }
        // Waits up to one second for socket activity or for a wakeup from cancel.
        if (curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
    }
    {
        // Cleared under the lock before cleanup, so cancel never wakes a freed multi handle.
        std::lock_guard<std::mutex> l(gTransfersLock);
        transfer.multi = nullptr;
    }
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return result;
}

// Reads OpenSSL's verification result to tell a date problem or an unknown issuer apart from other
// certificate failures.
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
    // Any libcurl result not listed here becomes NSURLErrorUnknown.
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
        // The OS error separates an unreachable network and a connect time-out from a refused
        // connection.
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

// Clamped to a million seconds so the product fits in a long. Example: 2.5 s gives 2500 ms, and
// fractions of a millisecond are truncated.
long milliseconds(double seconds) { return static_cast<long>(std::min(seconds, 1e6) * 1000.0); }

// Where a hop goes, as libcurl reads its URL: the scheme, the host, and scheme, host and port
// together. Empty parts when it does not parse.
struct Hop {
    std::string scheme;
    std::string host;
    std::string origin;
};

std::string urlPart(CURLU* u, CURLUPart part, unsigned flags)
{
    char* text = nullptr;
    if (curl_url_get(u, part, &text, flags) != CURLUE_OK)
        return "";
    std::string out = text;
    curl_free(text);
    return out;
}

// A URL that libcurl rejects leaves the scheme empty, which refusal turns into NSURLErrorBadURL.
Hop hopOf(std::string const& url)
{
    Hop hop;
    CURLU* u = curl_url();
    if (u && curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        hop.scheme = urlPart(u, CURLUPART_SCHEME, 0);
        hop.host = urlPart(u, CURLUPART_HOST, 0);
        hop.origin = hop.scheme + "://" + hop.host + ":" + urlPart(u, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    }
    curl_url_cleanup(u);
    return hop;
}

// Why a hop may not be sent (0 when it may): only HTTP and HTTPS, never back to HTTP once a hop
// was secure, and only this machine while the loading is held to the loopback.
NSInteger refusal(Hop const& hop, bool secure)
{
    if (hop.scheme.empty())
        return NSURLErrorBadURL;
    if (hop.scheme != "http" && hop.scheme != "https")
        return NSURLErrorUnsupportedURL;
    if (secure && hop.scheme != "https")
        return NSURLErrorAppTransportSecurityRequiresSecureConnection;
    if (nuvappkit::URLLoading::loopbackOnly() && !nuvappkit::URLLoading::isLoopbackHost(hop.host))
        return NSURLErrorNotConnectedToInternet;
    return 0;
}

// The same easy handle serves every hop, so options a previous hop set are reset before this hop's
// method is chosen.
void setMethod(CURL* curl, std::string const& method, bool hasBody, const char* bytes, curl_off_t length)
{
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, static_cast<char*>(nullptr));
    curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
    if (method == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else {
        if (method == "POST")
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
        else
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
        // A POST always sends a body, empty when there is none; other custom methods send one only
        // when the request has a body.
        if (method == "POST" || hasBody) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, length);
            // COPYPOSTFIELDS copies the bytes into the handle, so they need not outlive this call.
            curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, bytes ? bytes : "");
        }
    }
}

// The request's headers; credentials and cookies go to the request's own origin only.
curl_slist* headerList(NSURLRequest* request, bool sameOrigin)
{
    curl_slist* headers = nullptr;
    for (auto const& h : request->__headers()) {
        // The length always comes from the body actually sent.
        if (strcasecmp(h.first.c_str(), "Content-Length") == 0)
            continue;
        if (!sameOrigin &&
            (strcasecmp(h.first.c_str(), "Authorization") == 0 || strcasecmp(h.first.c_str(), "Cookie") == 0))
            continue;
        // libcurl sends a name followed by a semicolon as a header with an empty value, which a
        // name followed by a colon would not do.
        std::string line = h.first + (h.second.empty() ? ";" : ": " + h.second);
        headers = curl_slist_append(headers, line.c_str());
    }
    // No "Expect: 100-continue" round trip before a body.
    return curl_slist_append(headers, "Expect:");
}

}  // namespace

bool NSURLConnection::canHandleRequest(NSURLRequest* request)
{
    // Needs a parsed scheme and a host, so relative URLs are refused; the scheme is already lower
    // case.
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
    // The outputs are cleared first, so every return path leaves them defined.
    if (response)
        *response = nullptr;
    if (error)
        *error = nullptr;
    if (!canHandleRequest(request)) {
        fail(error, NSURLErrorUnsupportedURL);
        return nullptr;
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
    // 0 means there is no bound.
    transfer.limit = request->__maximumBodyLength();
    std::string url = request->URL()->absoluteString()->UTF8String();
    // A missing method means GET.
    std::string method = request->HTTPMethod() && request->HTTPMethod()->UTF8String()
                             ? request->HTTPMethod()->UTF8String()
                             : "GET";
    // A non-positive request time-out falls back to the default, and the connect time-out never
    // exceeds the total.
    double total = request->timeoutInterval() > 0 ? request->timeoutInterval() : nuvappkit::URLLoading::defaultTimeout();
    double connect = std::min(total, nuvappkit::URLLoading::connectTimeout());
    // One deadline covers the whole request, redirects included.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds(total));
    std::string caFile = nuvappkit::URLLoading::CAFile();

    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, hop by hop, so that each one is checked before it is sent.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Worker threads: no signals for name look-up time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(connect));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // libcurl also enforces the limit itself with CURLE_FILESIZE_EXCEEDED, which errorCode maps to
    // the same error.
    if (transfer.limit)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.limit));

    NSData* body = request->HTTPBody();
    const char* bytes = body ? static_cast<const char*>(body->bytes()) : nullptr;
    curl_off_t length = body ? static_cast<curl_off_t>(body->length()) : 0;
    {
        std::lock_guard<std::mutex> l(gTransfersLock);
        // Registered before the first hop, so a cancel from another thread can reach the send at
        // any point in the loop.
        gTransfers.push_back(&transfer);
    }
    // The first hop is refused, as every later one, before anything is sent.
    Hop const origin = hopOf(url);
    Hop next = origin;
    // Becomes true after the first HTTPS hop and stays true, so refusal then rejects any plain
    // HTTP hop.
    bool secure = false;
    curl_slist* headers = nullptr;
    NSInteger failure = 0;
    long status = 0;
    for (int hop = 0;; ++hop) {
        failure = refusal(next, secure);
        if (failure)
            break;
        secure = secure || next.scheme == "https";
        // Each hop gets only the time left. Example: a 30 s total with 12 s already spent gives
        // this hop 18000 ms.
        long left = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
        if (left <= 0) {
            failure = NSURLErrorTimedOut;
            break;
        }
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, left);
        setMethod(curl, method, body != nullptr, bytes, length);
        curl_slist_free_all(headers);
        // Compared with the first hop's origin, so a redirect to another scheme, host or port
        // drops Authorization and Cookie.
        headers = headerList(request, next.origin == origin.origin);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

        // Each hop starts with an empty body, so redirect pages are discarded and only the last
        // answer is kept.
        transfer.body.clear();
        CURLcode code = perform(curl, transfer);
        if (code != CURLE_OK) {
            // A write refused by collect also ends as a curl error; tooLong tells that case apart.
            failure = transfer.tooLong ? NSURLErrorDataLengthExceedsMaximum : errorCode(curl, code);
            break;
        }
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        char* location = nullptr;
        // libcurl still works out the redirect target with FOLLOWLOCATION off. A redirect status
        // without a usable target is returned as an ordinary answer.
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
        if (!redirect || !location)
            break;
        if (hop == kMaxRedirects) {
            failure = NSURLErrorHTTPTooManyRedirects;
            break;
        }
        // From here, url names the hop that is checked and sent next, and on success the one whose
        // answer is returned.
        url = location;
        next = hopOf(url);
        // As browsers do: a 303 asks for a GET, and a POST moved by 301 or 302 becomes one.
        if (method != "HEAD" && (status == 303 || ((status == 301 || status == 302) && method == "POST"))) {
            method = "GET";
            // With no body, later hops send none; 307 and 308 keep both the method and the body.
            body = nullptr;
        }
    }
    {
        std::lock_guard<std::mutex> l(gTransfersLock);
        // Erased before returning, because the Transfer lives in this stack frame.
        gTransfers.erase(std::find(gTransfers.begin(), gTransfers.end(), &transfer));
    }
    NSData* result = nullptr;
    if (!failure) {
        result = NSData::dataWithBytes_length(transfer.body.data(), transfer.body.size());
        if (response) {
            // When the final URL cannot be made into an NSURL, the response carries the request's
            // URL instead.
            NSURL* finalURL = NSURL::URLWithString(NSString::stringWithUTF8String(url.c_str()));
            NSURLResponse* r = alloc<NSURLResponse>()->initWithURL_statusCode(finalURL ? finalURL : request->URL(), status);
            *response = static_cast<NSURLResponse*>(r->autorelease());
        }
    } else {
        fail(error, failure);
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

// Marks every registered send as cancelled.
void NSURLConnection::__cancelAllSynchronousRequests() { cancel(nullptr, true); }
