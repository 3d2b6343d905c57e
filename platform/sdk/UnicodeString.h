#pragma once
// The host's Unicode string class, implemented over "AI Unicode String Suite". The suite must have
// been acquired (its global set) before use; without it every string is empty and conversions give
// empty results.
#include <cstddef>
#include <string>

#include "platform/sdk/AIUnicodeStringSuite.h"

namespace ai {

typedef ASUInt32 UTF32TextChar;

class UnicodeString {
public:
    typedef size_t size_type;

    UnicodeString();
    // bytes in the given encoding, up to the first NUL.
    explicit UnicodeString(const char* bytes, AICharacterEncoding encoding);
    // Every byte of the string, embedded NULs included.
    explicit UnicodeString(const std::string& bytes, AICharacterEncoding encoding);
    UnicodeString(const ASUnicode* units, size_type count);
    UnicodeString(size_type count, UTF32TextChar character);
    UnicodeString(const UnicodeString& other);
    UnicodeString(UnicodeString&& other) noexcept;
    UnicodeString& operator=(const UnicodeString& other);
    UnicodeString& operator=(UnicodeString&& other) noexcept;
    ~UnicodeString();

    static UnicodeString FromUTF8(const std::string& utf8);

    // Characters, not UTF-16 units.
    size_type length() const;
    bool empty() const;
    // The character at index as a UTF-32 value; 0 outside the string.
    UTF32TextChar at(size_type index) const;
    UnicodeString& append(const UnicodeString& other);
    std::basic_string<ASUnicode> as_ASUnicode() const;
    std::string getInStdString(AICharacterEncoding encoding) const;

    // The host string behind it, for the host's side.
    AIUnicodeStringRef __ref() const { return _ref; }

private:
    void assignCopy(AIUnicodeStringRef source);
    void destroy();

    AIUnicodeStringRef _ref;
};

}  // namespace ai
