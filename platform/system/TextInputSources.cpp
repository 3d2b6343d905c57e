/*
 * Keeps one global current keyboard input source, an InputSource object holding an optional id
 * string. Tests replace it, and TISCopyCurrentKeyboardInputSource hands it out with a retain.
 * Until anything sets it, the first copy installs a source with the US layout id. The only
 * property TISGetInputSourceProperty answers is kTISPropertyInputSourceID.
 */
#include "platform/system/TextInputSources.h"

#include <mutex>

namespace {
enum : CFTypeID { kInputSourceTypeID = 41 };

std::mutex gLock;
nuvsys::InputSource* gCurrent = nullptr;
bool gConfigured = false;

CFStringRef makeConstant(const char* text) { return nuvBridgeToCFString(alloc<NSString>()->initWithUTF8String(text)); }
}  // namespace

const CFStringRef kTISPropertyInputSourceID = makeConstant("TISPropertyInputSourceID");

namespace nuvsys {

InputSource* InputSource::initWithID(const char* id)
{
    if (!NSObject::init())
        return nullptr;
    // A null or empty id gives a source with no id, and its property lookup answers null.
    _id = id && *id ? alloc<NSString>()->initWithUTF8String(id) : nullptr;
    return this;
}

InputSource::~InputSource()
{
    if (_id)
        _id->release();
}

void setCurrentKeyboardInputSource(const char* id)
{
    // Built before taking the lock. The old source is released under the lock, and a copy already
    // handed out keeps its own reference.
    InputSource* made = id ? alloc<InputSource>()->initWithID(id) : nullptr;
    std::lock_guard<std::mutex> lock(gLock);
    if (gCurrent)
        gCurrent->release();
    gCurrent = made;
    gConfigured = true;
}

}  // namespace nuvsys

CFTypeID TISInputSourceGetTypeID() { return kInputSourceTypeID; }

TISInputSourceRef TISCopyCurrentKeyboardInputSource()
{
    {
        std::lock_guard<std::mutex> lock(gLock);
        if (gConfigured) {
            if (gCurrent)
                gCurrent->retain();
            return reinterpret_cast<TISInputSourceRef>(gCurrent);
        }
    }
    // Not configured yet: installs the default, then calls itself again, which now takes the
    // configured path. A null source set earlier counts as configured and answers null.
    nuvsys::setCurrentKeyboardInputSource("com.apple.keylayout.US");
    return TISCopyCurrentKeyboardInputSource();
}

void* TISGetInputSourceProperty(TISInputSourceRef source, CFStringRef property)
{
    NSObject* o = reinterpret_cast<NSObject*>(const_cast<__TISInputSource*>(source));
    nuvsys::InputSource* s = dynamic_cast<nuvsys::InputSource*>(o);
    if (!s || !property)
        return nullptr;
    NSString* name = nuvBridgeToNSString(property);
    if (!name->isEqualToString(nuvBridgeToNSString(kTISPropertyInputSourceID)))
        return nullptr;
    return s->sourceID();
}
