/*
 * Turns a buffer of host units into UTF-8, clamping the host's written count first, and can also
 * normalise line endings to the caller's choice.
 */
#include "framework/Sources/text/nuvpluginTextContents.h"

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Strings.h"
#include "platform/sdk/UnicodeString.h"

namespace nuv {
namespace plugin {

std::string __textUnitsAsUtf8(std::vector<ASUnicode>& buffer, int written)
{
    int capacity = (int)buffer.size() - 1;
    // Clamped to 0..size-1: with a buffer of 5 units, a count of 7 becomes 4 and a count of -1
    // becomes 0.
    int k = written < 0 ? 0 : written > capacity ? capacity : written;
    buffer[(size_t)k] = 0;
    // The host string is made through its suite.
    acquireSuite<AIUnicodeStringSuite>();
    return uStringToStdString(ai::UnicodeString(buffer.data(), (ai::UnicodeString::size_type)k));
}

std::string __textFromUnits(std::vector<ASUnicode>& buffer, int written, std::string const& lineEnding)
{
    // CR LF is folded before CR is replaced; in the other order, a line ending of LF would turn
    // each CR LF into two LFs.
    std::string text = nuv::utils::stringReplaceAll(__textUnitsAsUtf8(buffer, written), "\r\n", "\r");
    return nuv::utils::stringReplaceAll(text, "\r", lineEnding);
}

}  // namespace plugin
}  // namespace nuv
