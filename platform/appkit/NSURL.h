#pragma once
// A URL kept as its text. Creation fails (nil) on text that may not stand in a URL: empty text,
// blanks, control characters, characters outside ASCII and the few ASCII marks URLs forbid.
// Scheme and host are read with libcurl's URL parser; a relative URL has neither.
#include "platform/appkit/NSString.h"

class NSURL : public NSObject {
public:
    static const char* className() { return "NSURL"; }
    // Autoreleased, or nil.
    static NSURL* URLWithString(NSString* text);
    virtual NSURL* initWithString(NSString* text);

    NSString* absoluteString() const;
    // Lower case; nil when the URL names none.
    NSString* scheme() const;
    NSString* host() const;
    bool isEqual(NSObject* other) const override;

protected:
    ~NSURL() override;

private:
    NSString* _text;
    NSString* _scheme;
    NSString* _host;
};
