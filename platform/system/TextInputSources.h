#pragma once
// Carbon's text input sources: the current keyboard input source and its id, which tests set.
#include "platform/appkit/NSObject.h"
#include "platform/appkit/NSString.h"
#include "platform/system/CFBase.h"

typedef const struct __TISInputSource* TISInputSourceRef;

extern const CFStringRef kTISPropertyInputSourceID;

// Copy rule: the caller releases the source with CFRelease. Null when there is none.
TISInputSourceRef TISCopyCurrentKeyboardInputSource();
CFTypeID TISInputSourceGetTypeID();
// Get rule: the value belongs to the source. Null for an unknown property or a source without id.
void* TISGetInputSourceProperty(TISInputSourceRef source, CFStringRef property);

namespace nuvsys {

// An input source object behind TISInputSourceRef.
class InputSource : public NSObject {
public:
    static const char* className() { return "TISInputSource"; }
    InputSource* initWithID(const char* id);
    NSString* sourceID() const { return _id; }

protected:
    ~InputSource() override;

private:
    NSString* _id;
};

// Sets the current keyboard input source by id ("com.apple.keylayout.US"); null for none, and
// the empty text for a source without an id.
void setCurrentKeyboardInputSource(const char* id);

}  // namespace nuvsys
