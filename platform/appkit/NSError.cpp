/*
 * Pairs a retained domain string with an integer code. localizedDescription asks
 * NSURLErrorDescription for URL-domain codes and otherwise builds a generic sentence from the
 * domain and code.
 */
#include "platform/appkit/NSError.h"

#include <string>

#include "platform/appkit/NSURLError.h"

// Lives as long as the process, like Foundation's constant strings.
NSString* const NSPOSIXErrorDomain = alloc<NSString>()->initWithUTF8String("NSPOSIXErrorDomain");

NSError* NSError::errorWithDomain_code_userInfo(NSString* domain, NSInteger code, NSObject* userInfo)
{
    NSError* e = alloc<NSError>()->initWithDomain_code_userInfo(domain, code, userInfo);
    return e ? static_cast<NSError*>(e->autorelease()) : nullptr;
}

NSError* NSError::initWithDomain_code_userInfo(NSString* domain, NSInteger code, NSObject*)
{
    // With a nil domain, init releases its allocation and answers nil, and the factory then
    // returns nil as well.
    if (!domain) {
        release();
        return nullptr;
    }
    _domain = static_cast<NSString*>(domain->retain());
    _code = code;
    return this;
}

NSError::~NSError()
{
    if (_domain)
        _domain->release();
}

NSString* NSError::domain() const { return _domain; }

NSInteger NSError::code() const { return _code; }

NSString* NSError::localizedDescription() const
{
    // The URL table is consulted only for NSURLErrorDomain; a null answer from it falls through to
    // the generic sentence.
    const char* known = _domain->isEqualToString(NSURLErrorDomain) ? NSURLErrorDescription(_code) : nullptr;
    if (known)
        return NSString::stringWithUTF8String(known);
    const char* domain = _domain->UTF8String();
    // Example: domain NSPOSIXErrorDomain with code 2 gives "The operation couldn't be completed.
    // (NSPOSIXErrorDomain error 2.)".
    std::string text = std::string("The operation couldn't be completed. (") + (domain ? domain : "") + " error " +
                       std::to_string(_code) + ".)";
    return NSString::stringWithUTF8String(text.c_str());
}
