#pragma once
// A host string that the framework hands to a suite or receives from one, given back to the host
// when it goes. Text passes through ai::UnicodeString, as everywhere in the framework.
#include <string>

#include "platform/sdk/AIUnicodeStringSuite.h"

namespace nuv {
namespace plugin {

class HostString {
public:
    // Empty: to be filled by a suite through out().
    HostString();
    // A new host string with the text; null when the string suite can't be had.
    explicit HostString(std::string const& text);
    virtual ~HostString();

    AIUnicodeStringRef ref() const { return _ref; }
    // Where a suite writes a new string; what was held is given back first.
    AIUnicodeStringRef* out();
    // The text; "" for no string.
    std::string str() const;

private:
    HostString(HostString const&);
    HostString& operator=(HostString const&);
    void destroy();

    AIUnicodeStringRef _ref;
};

}  // namespace plugin
}  // namespace nuv
