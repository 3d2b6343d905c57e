#pragma once
// An immutable string of UTF-16 units: length() and characterAtIndex() count units, so a character
// outside the basic plane counts two. Creation from bytes fails (nil) on text that is not valid in
// the given encoding.
#include <map>
#include <string>

#include "platform/appkit/NSObject.h"
#include "platform/appkit/NSRange.h"

typedef NSUInteger NSStringEncoding;

enum : NSStringEncoding {
    NSASCIIStringEncoding = 1,
    NSUTF8StringEncoding = 4,
    NSISOLatin1StringEncoding = 5,
};

class NSString : public NSObject {
public:
    static const char* className() { return "NSString"; }
    // Class methods answer autoreleased strings, or nil where the init method fails.
    static NSString* string();
    static NSString* stringWithString(NSString* other);
    static NSString* stringWithUTF8String(const char* bytes);
    static NSString* stringWithCString_encoding(const char* bytes, NSStringEncoding encoding);
    static NSString* stringWithCharacters_length(const unichar* characters, NSUInteger length);
    // The encoding of C strings when none is named: ISO Latin 1, in which every byte is a character.
    static NSStringEncoding defaultCStringEncoding();

    NSObject* init() override;
    virtual NSString* initWithString(NSString* other);
    virtual NSString* initWithUTF8String(const char* bytes);
    virtual NSString* initWithCString_encoding(const char* bytes, NSStringEncoding encoding);
    virtual NSString* initWithCharacters_length(const unichar* characters, NSUInteger length);

    NSUInteger length() const;
    // The unit at index; 0 outside the string.
    unichar characterAtIndex(NSUInteger index) const;
    // Copies the units of range, clipped to the string.
    void getCharacters_range(unichar* buffer, NSRange range) const;
    // The whole user-perceived character (a surrogate pair, a letter with its combining marks, a
    // flag, an emoji sequence) that holds the unit at index; index clipped to the string.
    NSRange rangeOfComposedCharacterSequenceAtIndex(NSUInteger index) const;
    // The range widened to whole characters at both ends; an empty range moves to the start of
    // the character it falls in. Clipped to the string.
    NSRange rangeOfComposedCharacterSequencesForRange(NSRange range) const;
    // NUL-terminated UTF-8 owned by the string, or null when the string holds a lone surrogate.
    const char* UTF8String() const;
    // NUL-terminated bytes owned by the string, or null when a character has no form in encoding.
    const char* cStringUsingEncoding(NSStringEncoding encoding) const;
    bool isEqualToString(NSString* other) const;
    bool isEqual(NSObject* other) const override;

    // Path helpers (in NSStringPathUtilities.cpp); trailing "/" are ignored, a lone "/" is kept.
    NSString* lastPathComponent() const;
    NSString* stringByDeletingLastPathComponent() const;

protected:
    ~NSString() override;

private:
    NSString* failInit();

    std::basic_string<unichar> _units;
    mutable std::map<NSStringEncoding, std::string> _cStrings;
};
