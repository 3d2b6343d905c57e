#pragma once
// An error as Foundation hands it out: a domain and a code. File operations use the POSIX domain
// with the errno value.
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

protected:
    ~NSError() override;

private:
    NSString* _domain;
    NSInteger _code;
};
