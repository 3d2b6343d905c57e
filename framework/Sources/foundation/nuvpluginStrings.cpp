#include "framework/Sources/foundation/nuvpluginStrings.h"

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
