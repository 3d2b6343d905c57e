/*
 * Defines the URL error domain string and the English text for each code in it; codes not listed,
 * including three of the domain's own and any other number, give null.
 */
#include "platform/appkit/NSURLError.h"

// Set up during static initialisation; another file's static initialiser that reads it may run
// first and find it null, because initialisation order across files is unspecified.
NSString* const NSURLErrorDomain = alloc<NSString>()->initWithUTF8String("NSURLErrorDomain");

const char* NSURLErrorDescription(NSInteger code)
{
    // Answers pointers to string literals, which live for the whole program, so callers neither
    // free them nor need to copy them.
    switch (code) {
    case NSURLErrorUnknown:
        return "unknown error";
    case NSURLErrorCancelled:
        return "cancelled";
    case NSURLErrorBadURL:
        return "bad URL";
    case NSURLErrorTimedOut:
        return "The request timed out.";
    case NSURLErrorUnsupportedURL:
        return "unsupported URL";
    case NSURLErrorCannotFindHost:
        return "A server with the specified hostname could not be found.";
    case NSURLErrorCannotConnectToHost:
        return "Could not connect to the server.";
    case NSURLErrorNetworkConnectionLost:
        return "The network connection was lost.";
    case NSURLErrorDNSLookupFailed:
        return "The DNS lookup failed.";
    case NSURLErrorHTTPTooManyRedirects:
        return "too many HTTP redirects";
    case NSURLErrorNotConnectedToInternet:
        return "The Internet connection appears to be offline.";
    case NSURLErrorBadServerResponse:
        return "The server returned a bad response.";
    case NSURLErrorUserAuthenticationRequired:
        return "The server requires a user name and password.";
    case NSURLErrorCannotParseResponse:
        return "cannot parse response";
    case NSURLErrorAppTransportSecurityRequiresSecureConnection:
        return "The resource could not be loaded because the App Transport Security policy requires the use of a "
               "secure connection.";
    case NSURLErrorDataLengthExceedsMaximum:
        return "The resource exceeds the maximum size.";
    case NSURLErrorSecureConnectionFailed:
        return "An SSL error has occurred and a secure connection to the server cannot be made.";
    case NSURLErrorServerCertificateHasBadDate:
        return "The certificate for this server has expired.";
    case NSURLErrorServerCertificateUntrusted:
        return "The certificate for this server is invalid.";
    case NSURLErrorServerCertificateHasUnknownRoot:
        return "The certificate for this server was signed by an unknown certifying authority.";
    case NSURLErrorServerCertificateNotYetValid:
        return "The certificate for this server is not yet valid.";
    // Null here means callers must check before building a message; some texts are full sentences
    // with a stop, others lowercase fragments.
    default:
        return nullptr;
    }
}
