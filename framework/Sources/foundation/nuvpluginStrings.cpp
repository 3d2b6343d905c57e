#include "framework/Sources/foundation/nuvpluginStrings.h"

#include <vector>

#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

NSString* stdStringToNSString(std::string const& s)
{
    try {
        NSString* ns = NSString::stringWithUTF8String(s.c_str());
        if (ns && (ns->length() > 0 || s.empty()))
            return ns;
        ns = NSString::stringWithCString_encoding(s.c_str(), NSString::defaultCStringEncoding());
        if (ns)
            return ns;
    } catch (...) {
    }
    return NSString::stringWithString(NSString::string());
}

std::string nsStringToStdString(NSString* ns)
{
    if (!ns)
        return std::string();
    // A string the encoding cannot hold answers null rather than bytes; try the next form then.
    try {
        if (const char* utf8 = ns->UTF8String())
            return std::string(utf8);
    } catch (...) {
    }
    try {
        if (const char* bytes = ns->cStringUsingEncoding(NSString::defaultCStringEncoding()))
            return std::string(bytes);
    } catch (...) {
    }
    // Neither holds half a surrogate pair (a key event may bring one): that half alone becomes
    // U+FFFD, so that the rest of the text is kept.
    try {
        std::vector<unichar> units(ns->length());
        if (!units.empty())
            ns->getCharacters_range(units.data(), NSMakeRange(0, units.size()));
        for (std::size_t i = 0; i < units.size(); ++i) {
            bool high = units[i] >= 0xD800 && units[i] <= 0xDBFF;
            bool low = units[i] >= 0xDC00 && units[i] <= 0xDFFF;
            bool next = high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
            if (next)
                ++i;
            else if (high || low)
                units[i] = 0xFFFD;
        }
        NSString* kept = NSString::stringWithCharacters_length(units.data(), units.size());
        if (const char* utf8 = kept ? kept->UTF8String() : nullptr)
            return std::string(utf8);
    } catch (...) {
    }
    return std::string();
}

std::string uStringToStdString(ai::UnicodeString const& u)
{
    acquireSuite<AIUnicodeStringSuite>();
    return u.getInStdString(kAIUTF8CharacterEncoding);
}

ai::UnicodeString stdStringToUString(std::string const& s)
{
    acquireSuite<AIUnicodeStringSuite>();
    return ai::UnicodeString(s.c_str(), kAIUTF8CharacterEncoding);
}

}  // namespace plugin
}  // namespace nuv
