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
// UTF-8, else the default C-string encoding; a string that neither holds (half a surrogate pair)
// keeps everything else, the half read as U+FFFD.
std::string nsStringToStdString(NSString* ns);
std::string uStringToStdString(ai::UnicodeString const& u);
ai::UnicodeString stdStringToUString(std::string const& s);

}  // namespace plugin
}  // namespace nuv
