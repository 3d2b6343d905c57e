#pragma once
// Reading text out of the host: a buffer of n + 1 units, the host's count of units written kept
// within 0..n (a host that reports more than it had room for must not make us write past the
// buffer), then UTF-8 with each CR LF taken as one CR and each CR written as the caller's line
// ending.
#include <string>
#include <vector>

#include "platform/sdk/SPTypes.h"

namespace nuv {
namespace plugin {

std::string __textFromUnits(std::vector<ASUnicode>& buffer, int written, std::string const& lineEnding);

// The same, with every unit kept as it is (a CR LF stays two units), for callers that count
// positions in the host's units.
std::string __textUnitsAsUtf8(std::vector<ASUnicode>& buffer, int written);

// text is a host SDK wrapper with GetContents(buffer, max); n the number of units it holds.
template <typename Text>
std::string __textContents(Text const& text, int n, std::string const& lineEnding)
{
    if (n < 0)
        n = 0;
    std::vector<ASUnicode> buffer((size_t)n + 1, 0);
    int written = text.GetContents(buffer.data(), n);
    return __textFromUnits(buffer, written, lineEnding);
}

template <typename Text>
std::string __textUnitsOf(Text const& text, int n)
{
    if (n < 0)
        n = 0;
    std::vector<ASUnicode> buffer((size_t)n + 1, 0);
    int written = text.GetContents(buffer.data(), n);
    return __textUnitsAsUtf8(buffer, written);
}

}  // namespace plugin
}  // namespace nuv
