#pragma once
// Conversions between the framework's UTF-8 byte strings and Foundation's and the host's strings.
#include <string>

#include "platform/appkit/NSString.h"
#include "platform/sdk/UnicodeString.h"

namespace nuv {
namespace plugin {

// Autoreleased and never nil: text that is not UTF-8 is read in the default C-string encoding,
// and anything that still fails gives the empty string.
NSString* stdStringToNSString(std::string const& s);
std::string nsStringToStdString(NSString* ns);
std::string uStringToStdString(ai::UnicodeString const& u);
ai::UnicodeString stdStringToUString(std::string const& s);

}  // namespace plugin
}  // namespace nuv
