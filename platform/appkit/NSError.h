#pragma once
// An error as Foundation hands it out: a domain and a code. File operations use the POSIX domain
// with the errno value, URL loading its own domain
// (NSURLError.h).
#include "platform/appkit/NSString.h"

extern NSString* const NSPOSIXErrorDomain;

class NSError : public NSObject {
public:
    static const char* className() { return "NSError"; }
    // Autoreleased; userInfo is accepted and not kept (the stand-in has no dictionaries yet).
    static NSError* errorWithDomain_code_userInfo(NSString* domain, NSInteger code, NSObject* userInfo);
    virtual NSError* initWithDomain_code_userInfo(NSString* domain, NSInteger code, NSObject* userInfo);

    NSString* domain() const;
    NSInteger code() const;
    // Autoreleased: the domain's text for the code, else a generic sentence naming both.
    NSString* localizedDescription() const;

protected:
    ~NSError() override;

private:
    NSString* _domain;
    NSInteger _code;
};
