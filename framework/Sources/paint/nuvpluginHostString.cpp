/*
 * Holds one host Unicode string reference and gives it back through the string suite's Destroy
 * when it is replaced through out() or the wrapper goes. Text goes in as UTF-16 units converted
 * through ai::UnicodeString and comes back out the same way.
 */
#include "framework/Sources/paint/nuvpluginHostString.h"

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/UnicodeString.h"

namespace nuv {
namespace plugin {

HostString::HostString() : _ref(nullptr) {}

HostString::HostString(std::string const& text) : _ref(nullptr)
{
    AIUnicodeStringSuite* us = acquireSuite<AIUnicodeStringSuite>();
    if (!us)
        return;
    std::basic_string<ASUnicode> units = stdStringToUString(text).as_ASUnicode();
    if (us->InitializeUTF16(&_ref, units.data(), units.size()) != kNoErr)
        _ref = nullptr;
}

HostString::~HostString() { destroy(); }

void HostString::destroy()
{
    if (_ref) {
        if (AIUnicodeStringSuite* us = acquireSuite<AIUnicodeStringSuite>())
            us->Destroy(_ref);
        _ref = nullptr;
    }
}

AIUnicodeStringRef* HostString::out()
{
    destroy();
    return &_ref;
}

std::string HostString::str() const
{
    AIUnicodeStringSuite* us = acquireSuite<AIUnicodeStringSuite>();
    if (!_ref || !us)
        return "";
    size_t n = 0;
    // The first call, with no buffer, only reports the unit count n; the second fills n units and
    // reports how many it wrote, which the resize keeps.
    if (us->GetUTF16(_ref, nullptr, 0, &n) != kNoErr)
        return "";
    std::basic_string<ASUnicode> units(n, 0);
    if (n > 0 && us->GetUTF16(_ref, &units[0], n, &n) != kNoErr)
        return "";
    units.resize(n);
    return uStringToStdString(ai::UnicodeString(units.data(), units.size()));
}

}  // namespace plugin
}  // namespace nuv
