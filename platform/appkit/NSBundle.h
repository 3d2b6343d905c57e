#pragma once
// A bundle: the folder (here also the single module file) a piece of code was loaded from. Only
// its location is kept; resources are read through the host.
#include "platform/appkit/NSString.h"

class NSBundle : public NSObject {
public:
    static const char* className() { return "NSBundle"; }
    // Autoreleased; nil when path is nil, empty or names nothing on disk.
    static NSBundle* bundleWithPath(NSString* path);
    virtual NSBundle* initWithPath(NSString* path);

    // The full path the bundle was made for.
    NSString* bundlePath() const { return _path; }

protected:
    ~NSBundle() override;

private:
    NSString* _path;
};
