/*
 * Implements mutable CF dictionaries as a CFObject holding a vector of retained key/value pairs,
 * searched in order. Keys match by their UTF-8 text through keyText, so two distinct string
 * objects with the same text address one entry, and every lookup is linear in the count. The
 * destructor releases every stored key and value.
 */
#include "platform/system/CFDictionary.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/appkit/NSString.h"
#include "platform/system/CFObject.h"

const CFDictionaryKeyCallBacks kCFTypeDictionaryKeyCallBacks = {0};
const CFDictionaryValueCallBacks kCFTypeDictionaryValueCallBacks = {0};

namespace {

class Dictionary : public nuvsys::CFObject {
public:
    CFTypeID cfTypeID() const override { return nuvsys::kCFDictionaryTypeID; }
    std::vector<std::pair<CFTypeRef, CFTypeRef>> entries;

protected:
    ~Dictionary() override
    {
        for (auto const& e : entries) {
            CFRelease(e.first);
            CFRelease(e.second);
        }
    }
};

Dictionary* dictionary(CFDictionaryRef ref)
{
    return dynamic_cast<Dictionary*>(reinterpret_cast<NSObject*>(const_cast<__CFDictionary*>(ref)));
}

// The key's text, or false when it is not a string.
bool keyText(const void* key, std::string& text)
{
    // A null key casts to null here and so counts as not a string.
    auto* s = dynamic_cast<NSString const*>(static_cast<NSObject const*>(key));
    if (!s || !s->UTF8String())
        return false;
    text = s->UTF8String();
    return true;
}

}  // namespace

CFMutableDictionaryRef CFDictionaryCreateMutable(CFAllocatorRef, CFIndex, const CFDictionaryKeyCallBacks*,
                                                 const CFDictionaryValueCallBacks*)
{
    return reinterpret_cast<CFMutableDictionaryRef>(static_cast<NSObject*>(alloc<Dictionary>()));
}

void CFDictionarySetValue(CFMutableDictionaryRef ref, const void* key, const void* value)
{
    Dictionary* d = dictionary(ref);
    std::string text, other;
    // Null values and non-string keys are dropped without changing the dictionary.
    if (!d || !value || !keyText(key, text))
        return;
    // Retaining before the search keeps the value alive even when it is the very object being
    // replaced.
    CFRetain(value);
    for (auto& e : d->entries) {
        if (keyText(e.first, other) && other == text) {
            CFRelease(e.second);
            e.second = value;
            return;
        }
    }
    // Only a new key is retained. On replacement the stored key object stays, and the passed key
    // is not retained.
    d->entries.emplace_back(CFRetain(key), value);
}

const void* CFDictionaryGetValue(CFDictionaryRef ref, const void* key)
{
    Dictionary* d = dictionary(ref);
    std::string text, other;
    if (!d || !keyText(key, text))
        return nullptr;
    for (auto const& e : d->entries)
        if (keyText(e.first, other) && other == text)
            return e.second;
    return nullptr;
}

CFIndex CFDictionaryGetCount(CFDictionaryRef ref)
{
    Dictionary* d = dictionary(ref);
    return d ? (CFIndex)d->entries.size() : 0;
}

CFTypeID CFDictionaryGetTypeID() { return nuvsys::kCFDictionaryTypeID; }
